/*
 * Fills the static tables and settings of CommonDB from one sectioned text and answers questions
 * about experiments. LoadInfo has DBFindSection cut out a section, then passes its first row to a
 * loader of single settings or its rows to LoadTable. The targets are shared and replaced in
 * place, section by section, so a throw partway leaves the earlier sections already replaced.
 */
#include "data/CommonDB.h"

#include <algorithm>
#include <stdexcept>

#include "data/GameDic.h"
#include "net/TarvikDebug.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"

namespace {

std::string FirstRow(std::string_view text, std::string_view section) {
    const auto rows = CommonDB::DBFindSection(text, section).Rows;
    if (rows.empty()) throw std::out_of_range(Format("Section: {0} has no row", section));
    return rows.front();
}

// The rows are found before the table is cleared, so a missing section leaves the old table whole.
// A malformed row throws later, when the table holds just the rows before it.
template <class Record>
void LoadTable(std::string_view text, std::string_view section, std::vector<Record>& table) {
    const auto rows = CommonDB::DBFindSection(text, section).Rows;
    table.clear();
    for (const std::string& row : rows) table.emplace_back(row);
}

template <class T>
std::optional<T> ParseAs(const std::string& text) {
    if constexpr (std::is_same_v<T, int>)
        return ParseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(text);
    else if constexpr (std::is_same_v<T, bool>)
        return ParseBool(text);
    else
        return text;
}

/// The text of an experiment's column, empty when there is none, and the column's name.
std::pair<std::string, std::string> ExperimentCell(std::string_view name, CommonDB::ExperimentData::VALUES column) {
    using Data = CommonDB::ExperimentData;
    constexpr std::pair<std::string Data::*, const char*> Columns[] = {
        {&Data::Enabled, "Enabled"}, {&Data::Value1, "Value1"}, {&Data::Value2, "Value2"}, {&Data::Value3, "Value3"}};
    const int index = static_cast<int>(column);
    // An unknown column gives an empty text, so Experiment falls back to its default and logs the
    // number in place of a title.
    if (index < 0 || index >= std::ssize(Columns)) return {"", std::to_string(index)};
    const auto [cell, title] = Columns[index];
    const auto found = std::ranges::find(CommonDB::Experiments, name, &Data::Name);
    return {found == CommonDB::Experiments.end() ? "" : (*found).*cell, title};
}

}  // namespace

std::string CommonDB::PackagedText() { return Assets::Read("CommonDB.txt"); }
std::string CommonDB::LocalPath() { return Files::DataFolder() / "commondb.dat"; }
std::string CommonDB::LocalDicPath() { return Files::DataFolder() / "Dic{0}.txt"; }

CommonDB::SectionData CommonDB::DBFindSection(std::string_view text, std::string_view name) {
    const std::vector<std::string> lines = Split(text, '\n');
    // The line must equal the mark and the name exactly: "#Leagues 2" is not the section Leagues.
    auto line = std::ranges::find(lines, "#" + std::string(name));
    if (line == lines.end()) throw std::runtime_error(Format("Section: {0} Not Founded!", name));

    std::string body;
    // The next line that starts with '#' ends the section, so no row may begin with that sign.
    for (++line; line != lines.end() && !line->starts_with('#'); ++line)
        if (!line->empty()) body += *line + '\n';

    SectionData section{Trim(body)};
    const std::vector<std::string> pieces = Split(section.Data, '\n');
    // Piece 0 is the title row. A title and two rows give two Rows; a title alone gives none,
    // which FirstRow refuses and LoadTable takes as an empty table.
    for (size_t i = 1; i < pieces.size(); ++i) section.Rows.push_back(Trim(pieces[i]));
    return section;
}

bool CommonDB::LoadInfo(std::string_view text) {
    LoadGameInfo(FirstRow(text, "Game Info"));
    LoadGameConstants(FirstRow(text, "Game Constants"));
    LoadPushNotif(FirstRow(text, "Push Notification"));
    LoadADConfig(FirstRow(text, "AD Config"));
    LoadTable(text, "Experiments", Experiments);
    LoadTable(text, "AD System Keys", AdSystemKeys);
    LoadTable(text, "Our Games", OurGames);
    // The name is matched letter for letter, so its triple s has to agree with the text.
    LoadMissionParams(FirstRow(text, "Misssion Params"));
    // Kept as raw text: GameClient::CreateDefaultClient converts its cells later, so a bad number
    // in it shows up there and not here.
    DefaultUserRow = FirstRow(text, "Default Client");
    LoadTable(text, "Spin Wheel", SpinWheels);
    LoadTable(text, "Difficulty", Diffs);
    LoadTable(text, "Tip Of The Day", TipOfTheDays);
    // Tips are plain strings without a record constructor to translate them, hence this second
    // pass.
    for (std::string& tip : TipOfTheDays) tip = GameDic::db(tip);
    LoadTable(text, "Leagues", Leagues);
    LoadTable(text, "Operations", Operations);
    LoadTable(text, "Missions", Missions);
    LoadTable(text, "Fighters", Fighters);
    LoadTable(text, "Missiles", Missiles);
    LoadTable(text, "Ground Units", GroundUnits);
    return true;
}

template <class T>
T CommonDB::Experiment(std::string_view experimentName, ExperimentData::VALUES column, T defaultValue) {
    const auto [text, title] = ExperimentCell(experimentName, column);
    // An unknown experiment and a blank cell both arrive here as an empty text and are treated
    // alike.
    if (text.empty()) {
        TarvikDebug::Log(Format("Unknown Experiment Value: {0} {1}, defValue Used Instead", experimentName, title));
        return defaultValue;
    }
    if (const auto value = ParseAs<T>(text)) return *value;
    TarvikDebug::Log(Format("Unable To Parse Value: {0} {1}, defValue Used Instead", experimentName, title));
    return defaultValue;
}

// The template's body is in this file, so the types it serves are instantiated here. A call with
// another type would compile elsewhere but fail to link.
template int CommonDB::Experiment(std::string_view, ExperimentData::VALUES, int);
template float CommonDB::Experiment(std::string_view, ExperimentData::VALUES, float);
template bool CommonDB::Experiment(std::string_view, ExperimentData::VALUES, bool);
template std::string CommonDB::Experiment(std::string_view, ExperimentData::VALUES, std::string);

bool CommonDB::ExperimentEnabled(std::string_view experimentName) {
    // An experiment that is absent, blank or unreadable counts as off.
    return Experiment(experimentName, ExperimentData::VALUES::Enabled, false);
}
