// A player with no plan, who presses, drags and types at random.

#include <algorithm>
#include <set>

#include "data/GameClient.h"
#include "drive/Driver.h"
#include "drive/Fingers.h"
#include "drive/Verbs.h"
#include "game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/TextInput.h"

namespace {

// Picked for input that a text field might stumble over: separators and quotes, a placeholder, a
// key in percent signs, other scripts, a lone space and a run of backspaces.
const Words Typings = {"takeoff",        "none",     "a#b,c;\"d'",
                       "{0}%play%",      "خلبان ۱۲", "飞行员",
                       "0000000-123456", " ",        "\b\b\b\b\b\b\b\b\b\b\b\b"};
// Esc is absent because Act gives it a share of its own.
constexpr Key Keys[] = {Key::Enter, Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::F,
                        Key::R,     Key::C,    Key::G,     Key::Q,  Key::V,    Key::Shift};

/// Across restarts too.
std::set<std::string> Visited() {
    const std::string seen = Driver::Recall("visited");
    // Without this, splitting an empty string could yield an empty name as if it had been visited.
    if (seen.empty()) return {};
    const Words names = Split(seen, ' ');
    return {names.begin(), names.end()};
}

// Draws every choice from one seeded generator, so a run repeats if the game behaves the same. The
// counts of taps last as long as the object, so a new word starts with none.
class Monkey {
public:
    explicit Monkey(int seed) : rng_(seed) {}

    // Takes one random step and lets the game run on. Of 100 throws, 58 tap a widget, 6 tap
    // anywhere, 8 drag, 6 press Esc, 20 press another key and 2 start or kill the server. While a
    // text field has the focus, the lowest 50 type instead, which leaves 8 for widgets.
    void Act() {
        const int dice = rng_.Int(0, 100);
        if (TextInput::Focused() && dice < 50)
            InputFeed::Type(Pick(Typings));
        else if (dice < 58)
            TapSomething();
        else if (dice < 64)
            TapAt(Anywhere());
        else if (dice < 72)
            DragAlong(Anywhere(), Anywhere(), rng_.Real(0, 0.4f));
        else if (dice < 78)
            Verb::Call({"key", "Esc"});
        else if (dice < 98)
            Verb::Call({"key", std::string(NameOf(Pick(Keys))), Format("{0}", rng_.Real(0, 0.6f))});
        else
            Verb::Call({"server", rng_.Int(0, 3) ? "start" : "kill"});
        // Often the next thing comes while a screen is still sliding.
        Driver::RunFor(rng_.Int(0, 3) ? rng_.Real(0.3f, 0.9f) : 0);
    }

    /// Taps a reachable widget, the rarely tapped ones by preference; `liking` scales a widget's chance.
    void TapSomething(const std::function<float(const std::string&)>& liking = {}) {
        std::optional<Vec2> best;
        std::string bestName;
        float bestDraw = 0;
        for (Widget* widget : World::FindAll<Widget>()) {
            if (!widget->Touchable || !widget->IsRunning()) continue;
            const std::string name = widget->GetObject().Name;
            // Each tap lowers a name's chances, and widgets of the same name share the count.
            // After three taps the draw is halved: 0.8 becomes 0.4 and loses to an untouched
            // widget's 0.5.
            const float draw = rng_.Real() * (liking ? liking(name) : 1) / std::sqrt(1 + taps_[name]);
            if (draw <= bestDraw) continue;
            // Asked only of a widget that would win, and an unreachable one does not displace the
            // best so far.
            if (const auto point = ReachablePoint(*widget)) best = point, bestName = name, bestDraw = draw;
        }
        if (!best) return;
        ++taps_[bestName];
        TapAt(*best);
    }

private:
    // Braces fix the order of the two draws, x before y, which parentheses would leave open; a
    // seed therefore gives the same points.
    Vec2 Anywhere() { return Vec2{rng_.Real(), rng_.Real()} * Screen::Size(); }

    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        // The upper bound must be exclusive, or the index could run past the end; Act's shares
        // count on the same. The list must not be empty.
        return list[rng_.Int(0, static_cast<int>(std::size(list)))];
    }

    Rng rng_;
    std::map<std::string, float> taps_;
};

// Called on each frame of the monkey's play, so that a negative balance stops the script close to
// the act that caused it.
void CheckBalances() {
    if (!GameManager::Client) return;  // not loaded yet
    const GameClient& client = *GameManager::Client;
    if (client.gold < 0) throw std::runtime_error("the gold is below 0");
    if (std::ranges::any_of(client.missiles_data, [](const auto& weapon) { return weapon.Ammo < 0; }))
        throw std::runtime_error("some ammunition is below 0");
}

// The clock must also run at its normal speed, so a home screen that is paused or slowed does not
// count yet.
bool IsHome() { return Probe::Call({"section"}) == "Home" && Probe::Call({"popup"}) == "None" && Time::Scale == 1; }

const Verb monkeyVerb("monkey SECONDS: plays at random for that much game time, with the server coming and going",
                      [](const Args& args) {
                          Monkey monkey(Driver::Given().Seed);
                          // The end is set in game time and the limit in unscaled time, four times
                          // as long. For monkey 60, the word fails if 240 unscaled seconds pass
                          // before 60 game seconds do, as when a pause is never left.
                          const float end = Time::Now() + args.Number(0),
                                      giveUp = Time::UnscaledNow() + 4 * args.Number(0);
                          // Shared because the frame's handler is kept by the driver and can
                          // outlive this call if an exception ends it.
                          auto visited = std::make_shared<std::set<std::string>>(Visited());
                          Driver::EveryFrame("monkey", [visited] {
                              CheckBalances();
                              const size_t before = visited->size();
                              visited->insert({Probe::Call({"section"}), Probe::Call({"popup"})});
                              // Stores the list only when it has grown, not on each frame. The
                              // names are joined by spaces, which Visited splits again.
                              if (visited->size() != before)
                                  Driver::Remember("visited", Join({visited->begin(), visited->end()}, " "));
                          });
                          while (Time::Now() < end) {
                              if (Time::UnscaledNow() > giveUp) throw std::runtime_error("the game's time has stopped");
                              monkey.Act();
                          }
                          // An empty function under the same name ends the checks of each frame.
                          Driver::EveryFrame("monkey", {});
                      });

const Verb goHomeVerb("gohome: finds the way to the home screen by input alone", [](const Args&) {
    // Long enough, in unscaled seconds, for a match in progress to be played out.
    constexpr float LongestMatch = 900;
    Monkey monkey(Driver::Given().Seed);
    // Names that suggest a way out weigh 1 and the rest 0.001. The rest are not ruled out, so a
    // screen without any such name still gets tapped.
    const auto leadsOut = [](const std::string& name) {
        for (const char* word : {"Hangar", "Leave", "Close", "Back", "Cancel", "OK", "Message"})
            if (name.find(word) != std::string::npos) return 1.0f;
        return 0.001f;
    };
    const float giveUp = Time::UnscaledNow() + LongestMatch;
    for (int turn = 0; !IsHome(); ++turn) {
        if (Time::UnscaledNow() > giveUp)
            throw std::runtime_error("stuck in " + Probe::Call({"section"}) + " / " + Probe::Call({"popup"}));
        // Turns 0, 3, 6 and so on press Esc, and the two between them tap. The mixture helps where
        // a screen answers only one of the two.
        turn % 3 ? monkey.TapSomething(leadsOut) : Verb::Call({"key", "Esc"});
        Driver::RunFor(1);
    }
});

const Probe visitedProbe("visited: the sections and popups that the monkey has seen, across restarts too",
                         [](const Args&) { return Driver::Recall("visited"); });

}  // namespace
