#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a profile holds about one mission, fighter or weapon. Its serial is a list of lettered numbers, as "A25,U1".
class GameClientAsset {
public:
    virtual ~GameClientAsset() = default;

    virtual bool IsOwned() const = 0;
    /// Empty unless it is owned.
    virtual std::string Serialize() const { return IsOwned() ? Fields() : ""; }
    /// The lettered numbers, whether it is owned or not.
    virtual std::string Fields() const = 0;
    /// What the serial leaves out comes from `defaultAsset`, an entry of the same kind.
    virtual void DeSerialize(std::string_view strSerial, const GameClientAsset& defaultAsset) = 0;

protected:
    using Cells = std::vector<std::string>;
    static std::string StrFindProperty(std::string_view propName, std::string defaultValue, const Cells& cells);
    static int IntFindProperty(std::string_view propName, int defaultValue, const Cells& cells);
};

/// A fighter or a mission.
struct LevelledAsset : GameClientAsset {
    int Level = 0;  ///< 0 is not owned, or locked

    bool IsOwned() const override { return Level != 0; }
    std::string Fields() const override;
    void DeSerialize(std::string_view strSerial, const GameClientAsset& defaultAsset) override;
};

/// A weapon.
struct StockedAsset : GameClientAsset {
    int Ammo = 0;
    int Unlocked = 0;  ///< 1 when it may be used whatever the score

    bool IsOwned() const override { return Unlocked != 0 || Ammo != 0; }
    std::string Fields() const override;
    void DeSerialize(std::string_view strSerial, const GameClientAsset& defaultAsset) override;
};
