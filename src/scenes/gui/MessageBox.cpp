#include "scenes/gui/MessageBox.h"

#include "platform/widgets/Atlas.h"
#include "platform/widgets/Shortcut.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/IncomingMessage.h"

IncomingMessage& AddMessageBox(Parent parent) {
    using namespace Theme;
    Sprite& veil = AddSprite(parent, "Message Box", Atlas::Solid, Placement::Fill(), Faded(Night, 0.3f));
    auto& box = veil.GetObject().Add<IncomingMessage>();
    veil.Touchable = true;
    veil.Clicked += [&box] { box.HideMessage(); };
    veil.GetObject().Add<Shortcut>(Key::Enter, PadButton::A);

    // Against the top edge, over the objective, which says the same in fewer words: lower down it hid the
    // crosshair and the marker of the very target that the instructor is speaking of.
    constexpr float FromTop = 16;
    Sprite& panel = AddPanel(veil, "Panel", {Spot::Top, {0, -FromTop}, {900, 216}});
    // Solid, so that the objective beneath does not show through.
    AddPanel(panel, "Ground", Placement::Fill(2), PanelStyle::Flat).Tint = Night;
    Sprite& frame = AddPanel(panel, "Portrait", {Spot::Left, {Margin, 0}, {152, 168}}, PanelStyle::Card);
    AddIcon(frame, "Instructor", "instructor", Placement::Fill(2));

    constexpr float TextLeft = 200;
    AddLabel(panel, "Speaker", "%message_speaker%", TextStyle::Small, {{0, TextLeft}, {1, -44}, {1, -Margin}, {1, -20}},
             Align::Left, Cyan);
    Label& message = AddParagraph(panel, "Message", "", Placement::Fill(TextLeft, 48, Margin, 54), Align::Left);
    message.VerticalAlignment = Label::VerticalAlign::Top;
    box.lblMain = message.GetObject().Add<GUITypeWrite>();
    box.lblMain->KeySound = "typewriter";
    box.lblMain->Delay = 0.015f;

    box.lblTaptoContinue = AddLabel(panel, "Continue", "%message_continue%", TextStyle::Caption,
                                    {Spot::BottomRight, {-Margin, 14}, {400, 28}}, Align::Right, Amber);
    box.curvTap = Curve::Smooth({{0, 1}, {0.5f, 0.3f}, {1, 1}}).Looping();
    box.adjTap = {0.8f, 1};
    AddKeyHint(panel, Key::Enter, PadButton::A, Spot::BottomRight, {-64, 0});
    return box;
}
