/*
 * Brings up SDL video, the window, an OpenGL ES 3.0 context and the renderer, in that order, and
 * takes them down in reverse. In each frame Draw first passes the window's current size to Screen
 * and then renders, and Present swaps the result into view. The functions at the end read a window
 * size and report a failed start, and need no Display.
 */
#include "platform/Display.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"

namespace {

constexpr int SmallestWidth = 320, SmallestHeight = 240, LargestSide = 8192;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// Pictures are decoded on short-lived threads and freed once uploaded. Left to itself the allocator would keep all of
/// that memory; the small blocks that each frame uses it should keep, since fresh pages are slow.
void TuneAllocator() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // Larger blocks get a mapping of their own, which returns to the system as soon as it is
    // freed: a decoded picture of 1024x1024 pixels at 4 bytes each takes 4 MB and so qualifies.
    // Setting the value also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 2 * Megabyte);
    // Up to 16 MB of free memory at the top of the heap is kept for the next frames.
    mallopt(M_TRIM_THRESHOLD, 16 * Megabyte);
    // With one arena for all threads, what a decoding thread frees can be used again by any other.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void StartVideo(bool offscreen) {
    // Read before the override, so that the check below can tell a driver that was asked for from
    // one SDL fell back to.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The mouse is made a finger by our own input layer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise turn SIGINT and SIGTERM into quit events.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // Left to itself SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !chosen && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
}

}  // namespace

Display::Display(const Options& options) {
    TuneAllocator();
    StartVideo(options.Offscreen);
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                               options.Size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // This covers a failed window too, because the context then stays null.
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window_, SmallestWidth, SmallestHeight);
    SDL_GL_SetSwapInterval(options.Offscreen ? 0 : 1);
    FollowWindowSize();
    renderer_ = std::make_unique<Renderer>();
}

Display::~Display() {
    // Graphics objects can be deleted only while their context exists, so their owners go first.
    renderer_.reset();
    overlay_ = {};
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::FollowWindowSize() {
    glm::ivec2 size;
    // This size is in pixels, while PointerArea uses window units: at a display scale of 2, a
    // window of 1280x720 can have 2560x1440 pixels to draw.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    Screen::SetDeviceSize(size);
}

void Display::Draw() {
    FollowWindowSize();
    Guarded("drawing", [&] { renderer_->Draw(overlay_, Canvas::PaintAll); });
}

void Display::Present() {
    SDL_GL_SwapWindow(window_);
    // The two are equal exactly when SDL's state contradicts the wish, so SDL is called only on a
    // change.
    if (Screen::KeepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        Screen::KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Vec2 Display::PointerArea() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // A side of 0 becomes 1, so that positions can be divided by it.
    return glm::max(size, 1);
}

glm::ivec2 ParseWindowSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. The number of parts has to be
    // checked too, since "640x1x480" would otherwise pass as 640x480.
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x < SmallestWidth || size.y < SmallestHeight ||
        std::max(size.x, size.y) > LargestSide)
        throw std::invalid_argument(
            Format("--size takes WxH, from {0}x{1} to {2}x{2}", SmallestWidth, SmallestHeight, LargestSide));
    return size;
}

void ShowStartFailure(const std::string& title, const std::string& text) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return;
    // The box waits for the player in a process of its own, which says nothing on the terminal.
    if (fork() != 0) return;
    // In a session of its own the box does not go down with the terminal that started the game.
    setsid();
    const int nowhere = open("/dev/null", O_RDWR);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    // Leaves without running the exit handlers and static destructors that the child has copied
    // from the game.
    _exit(0);
}
