#pragma once

#include <memory>
#include <string>

#include "platform/render/Overlay.h"

class Renderer;
struct SDL_Window;

/// The window with its graphics context and renderer.
class Display {
public:
    struct Options {
        std::string Title;
        glm::ivec2 Size{1280, 720};
        bool Fullscreen = false;
        bool Offscreen = false;  ///< draws without a display server, for pictures and measurements
    };

    /// Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.0.
    explicit Display(const Options& options);
    ~Display();

    /// Draws the world and the interface as they stand.
    void Draw();
    /// Shows what has been drawn.
    void Present();
    Renderer& GetRenderer() { return *renderer_; }
    /// The window's size in the units of its mouse events.
    Vec2 PointerArea() const;

private:
    void FollowWindowSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Overlay overlay_;
};

/// Reads a size such as "1280x720". Throws for anything else.
glm::ivec2 ParseWindowSize(const std::string& text);

/// Puts the reason why the game cannot start in a box on the desktop, for a player who started it from an icon and
/// has no terminal to read. It returns at once and leaves the box up until it is closed, so that nothing that runs the
/// game waits on it. Without a display nothing appears.
void ShowStartFailure(const std::string& title, const std::string& text);
