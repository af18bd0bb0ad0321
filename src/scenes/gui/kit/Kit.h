#pragma once

#include <functional>
#include <string>

#include "platform/input/Keys.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "scenes/gui/kit/Placement.h"
#include "scenes/gui/kit/Theme.h"
#include "ui/common/PriceLabel.h"

class FocusGroup;
class GUISlot;
class GUIWaiting;

// The pieces that screens are laid out with. Each adds a named child to its parent and returns it.

using Action = std::function<void()>;
using Align = Label::Align;

// Containers: children of a screen, which follow its show animation.

Widget& AddLeftContainer(Parent screen, float width);
Widget& AddRightContainer(Parent screen, float width);
Widget& AddTopContainer(Parent screen, float height);
Widget& AddBottomContainer(Parent screen, float height);
Widget& AddCenterContainer(Parent screen, const Placement& place = Placement::Fill());
Widget& AddMainContainer(Parent screen, const Placement& place = Placement::Fill());
/// Dims all that is behind the screen, and keeps fingers from it. Add it first.
Sprite& AddBackdrop(Parent screen, float darkness = 0.72f);

// Surfaces and pictures.

/// Draws nothing; it places, hides and fades its children as one.
Widget& AddGroup(Parent parent, std::string name, const Placement& place = Placement::Fill());
Sprite& AddPanel(Parent parent, std::string name, const Placement& place, PanelStyle style = PanelStyle::Glass);
void Restyle(Sprite& panel, PanelStyle style);
/// A panel on a solid slate ground, for what must read cleanly whatever lies behind it.
Sprite& AddSolidPanel(Parent parent, std::string name, const Placement& place, PanelStyle style = PanelStyle::Card);
/// A sprite stretched over its place: "solid", "fade_up", "fade_down", "fade_right", "fade_sides", "glow", "disc".
Sprite& AddSprite(Parent parent, std::string name, std::string sprite, const Placement& place, Color tint = White);
/// A sprite kept in proportion, and never mirrored.
Sprite& AddIcon(Parent parent, std::string name, std::string sprite, const Placement& place, Color tint = White);
/// A large picture, cropped to cover its place.
Sprite& AddPicture(Parent parent, std::string name, std::string picture, const Placement& place = Placement::Fill());
/// A hairline that fades out at both ends; give it a place 2 high.
Sprite& AddDivider(Parent parent, const Placement& place, Color color = Theme::Line);

// Texts. One that reads "%key%" is translated at start-up. Too long a text shrinks to fit.

Label& AddLabel(Parent parent, std::string name, std::string text, TextStyle style, const Placement& place,
                Align align = Align::Center);
Label& AddLabel(Parent parent, std::string name, std::string text, TextStyle style, const Placement& place, Align align,
                Color color);
/// Body text that wraps.
Label& AddParagraph(Parent parent, std::string name, std::string text, const Placement& place,
                    Align align = Align::Center);
/// A dark edge, for text that stands on the 3D scene with no panel behind it.
Label& Outlined(Label& label);
/// Puts an icon, the child "Icon", before the label's text; the two stay together inside the label's place.
Sprite& AddLabelIcon(Label& label, std::string sprite, Color tint = White);
/// A coin and an amount; fill it with `ShowPrice`. It reads on every button but the primary one.
PriceLabel& AddPriceTag(Parent parent, std::string name, const Placement& place, TextStyle style = TextStyle::Heading,
                        Align align = Align::Center);

// Controls.

/// With an empty text and icon it is a bare tile, to be furnished. `Interactive = false` greys it out.
Button& AddButton(Parent parent, std::string name, std::string text, ButtonStyle style, const Placement& place,
                  Action onClick, std::string icon = "");
Button& AddIconButton(Parent parent, std::string name, std::string icon, const Placement& place, Action onClick,
                      ButtonStyle style = ButtonStyle::Secondary);
/// "Btn Back": navigates back, as the back key and the pad's B do.
Button& AddBackButton(Parent parent, const Placement& place);
/// A back button with the section's name beside it, at the top left of `parent`. Returns the name's label.
Label& AddSectionHeader(Parent parent, std::string title, float down = Theme::TopBarHeight + Theme::Gap);
/// Changes a button's face and the colour of its text and icon, as for the chosen one of several tabs.
void Restyle(Button& button, ButtonStyle style);
/// The label of a button that was made with a text.
Label& CaptionOf(const Button& button);

/// Lets a key and a pad button press the widget, and shows which on a small cap at its `corner`.
void BindKeys(Widget& widget, Key key, PadButton button, Vec2 corner = Spot::TopRight);
/// The cap alone, centred on `spot` of its parent.
Widget& AddKeyHint(Parent parent, Key key, PadButton button, Vec2 spot, Vec2 offset = {0, 0});

/// Lets the arrow keys and the pad's cross walk through the buttons below `area`, and Enter or A press the one
/// outlined. Add it after the buttons, so that its outline is drawn over them.
FocusGroup& AddFocusRing(Widget& area);

/// Best 10 to 20 high.
ProgressBar& AddBar(Parent parent, std::string name, const Placement& place, Color color = Theme::Cyan);
/// Give it a place `Theme::Touch` high.
Slider& AddSlider(Parent parent, std::string name, const Placement& place, Action onChange = {});
/// The typed text is in its `Value()`, and on its label `Display`.
TextInput& AddField(Parent parent, std::string name, std::string hint, const Placement& place, size_t maxLength = 24);

struct ListParts {
    ScrollView& View;
    ScrollBar& Bar;
    Object& Items;  ///< add free widgets to this, one after the other from any start
};
enum class ListDirection { Vertical, Horizontal };
/// A scrolling list with its bar; a horizontal one also has arrows where there is more.
ListParts AddList(Parent parent, std::string name, const Placement& place,
                  ListDirection direction = ListDirection::Vertical);

/// Makes `holder` show a weapon's icon above its ammunition.
GUISlot& AddSlot(Widget& holder);

// Decorations.

GUIWaiting& AddSpinner(Parent parent, std::string name, const Placement& place, Color color = Theme::Cyan);
/// A gleam that crosses the button every few seconds.
void AddShine(Button& button);
/// Slowly turning rays, to go behind a prize.
Widget& AddRays(Parent parent, const Placement& place, Color color = Theme::Amber);
/// A few twinkles over something precious.
void AddSparkles(Widget& over);
/// Lets a widget's alpha breathe, also while the game is paused.
void AddPulse(Widget& widget, float seconds = 1.4f, float lowest = 0.35f);
