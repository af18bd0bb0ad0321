#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumLangs.h"
#include "platform/core/Component.h"

class Label;
class Sprite;

/// One language: its dictionary, and the relabelling and mirroring of the interface for it.
class GameLang : public Component {
public:
    enum class Alignment { LeftToRight = 0, RightToLeft = 1 };
    struct LangText {
        std::string Name, Value;
    };
    struct LangFont {
        std::string SrcFont, DesFont;
    };
    using Texts = std::vector<LangText>;

    EnumLangs EnumLang = EnumLangs::en;
    Alignment LangAlign = Alignment::LeftToRight;
    std::string DicFile;  ///< the text of the packaged dictionary file
    std::vector<Handle<Transform>> MirrorObjects;
    std::vector<LangFont> Fonts;
    Texts StTexts;         ///< for labels whose text is "%key%"
    Texts DyTexts;         ///< for `GameDic::tr`
    Texts DBTexts;         ///< for `GameDic::db`
    Texts SpNames;         ///< sprite renames
    Texts MissionScripts;  ///< for `GameDic::missionScript`

    /// Reads the stored dictionary and relabels the interface: all that exists now, and all that is built later.
    void Init();
    /// Takes the four lists of a dictionary file. Entries that the file lacks stay, since a stored file may be older
    /// than the game. Throws at the first line that does not parse.
    void ReadDictionary(std::string_view file);
    /// Whether the file has all four lists, and each parses.
    static bool IsDictionary(std::string_view file);

    /// The first value of that name, with each backslash-n turned into a line feed.
    static std::optional<std::string> Find(const Texts& texts, std::string_view name);

private:
    void ReadStoredDictionary();
    void Relabel(const Object& tree) const;
    void Relabel(Label& label) const;
    void Rename(Sprite& sprite) const;
};
