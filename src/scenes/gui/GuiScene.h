#pragma once

#include "scenes/gui/kit/Kit.h"
#include "ui/GUIManager.h"

/// The furniture of a popup, for its builder to fill in.
struct PopupFrame {
    Widget& Center;  ///< the whole window, the child "Center Container"
    Widget& Body;    ///< below the title, inside the margins
    Label& Title;
    Button& Close;  ///< "Btn Close"; switch it off for a popup that must be answered
};

template <class T>
struct PopupParts : PopupFrame {
    T& Screen;
};

/// The interface of the scene "GUI" while it is being built. Each area of the game adds its screens to it.
class GuiScene {
public:
    /// Furnishes `root` with the canvas, the screen manager and the empty layers.
    explicit GuiScene(Object& root);

    GUIManager& Manager;
    // The layers, from back to front. Each covers the whole screen.
    Widget& Underlay;  ///< what takes the fingers that no screen wants
    Widget& Sections;
    Widget& TopBar;
    Widget& Popups;
    Widget& Covers;    ///< the loading and splash screens
    Widget& Overlays;  ///< signs and waiting veils; the toast comes last
    /// What right-to-left languages turn round.
    std::vector<Handle<Transform>> Mirrored;

    /// A registered, empty section that covers the screen. Back navigation leads from it to `back`.
    template <class T>
    T& AddSection(const std::string& name, SECTION section, SECTION back = SECTION::None) {
        T& screen = AddScreenObject(Sections, name).template Add<T>();
        Manager.SectionStructs.push_back({name, section, screen, back});
        return screen;
    }

    /// A registered popup: a dimmed backdrop and a window of that size with a title and a close button.
    template <class T>
    PopupParts<T> AddPopup(const std::string& name, POPUP popup, std::string title, Vec2 size) {
        T& screen = AddBarePopup<T>(name, popup);
        return {AddPopupFrame(screen, std::move(title), size), screen};
    }

    /// A registered popup with nothing in it.
    template <class T>
    T& AddBarePopup(const std::string& name, POPUP popup, POPUP back = POPUP::None) {
        T& screen = AddScreenObject(Popups, name).template Add<T>();
        Manager.PopupStructs.push_back({name, popup, screen, back});
        return screen;
    }

    /// Turns a widget round, with all that is in it, in right-to-left languages; texts and icons stay readable.
    /// Mirror a whole screen to swap its side containers. A mirrored widget inside a mirrored one is upright again.
    void Mirror(const Component& widget) { Mirrored.push_back(widget.GetTransform()); }

    /// The object of a screen: as large as the layer, and transparent until it is first shown.
    static Object& AddScreenObject(Widget& layer, const std::string& name);
    /// The backdrop and the window alone, for what looks like a popup and is not registered as one.
    static PopupFrame AddPopupFrame(Parent screen, std::string title, Vec2 size);
};
