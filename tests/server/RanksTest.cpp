/*
 * Checks Accounts::Rank on both boards against ranks counted by sorting the whole table. Rows are
 * inserted through the Database beneath Accounts, then changed through Accounts::Update, and the
 * last test opens a database with an older layout. Each test must fill ids first, since
 * ExpectRanksAsCounted looks only at the players listed there.
 */
#include <gmock/gmock.h>

#include <random>

#include "Accounts.h"
#include "platform/core/Text.h"
#include "platform/services/Json.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace {

/// The accounts' own storage, filled straight through the database.
class Ranks : public testing::Test {
protected:
    void SetUp() override { LoadGameData(); }

    /// Every listed player's rank, worked out the slow way: best first, and the older account first among equals.
    std::map<std::string, int> CountedRanks(const char* column) {
        std::map<std::string, int> ranks;
        // The column name is pasted into the SQL, so it must be a fixed name from this file.
        // Players at 0 are left out, and the lower number goes first among equals.
        const auto rows =
            database->Read(Format("SELECT id FROM clients WHERE {0} > 0 ORDER BY {0} DESC, number", column).c_str());
        for (size_t row = 0; row < rows.size(); ++row) ranks[rows[row].Text(0)] = static_cast<int>(row) + 1;
        return ranks;
    }

    void ExpectRanksAsCounted() {
        for (const auto& [board, column] :
             {std::pair{Accounts::Board::Trophies, "score"}, std::pair{Accounts::Board::Waves, "best_wave"}}) {
            const auto counted = CountedRanks(column);
            for (const std::string& id : ids) {
                const auto found = counted.find(id);
                // A player missing from the counted ranks has 0 in that column, and Rank must then
                // give nothing rather than a last place.
                EXPECT_EQ(accounts->Rank(board, id),
                          found == counted.end() ? std::nullopt : std::optional(found->second))
                    << column << ' ' << id;
            }
        }
    }

    TempFolder folder;
    std::optional<Database> database{folder.Path() / "contrail.sqlite"};
    // Built on the database above, so it must be declared after it and is destroyed before it.
    std::optional<Accounts> accounts{*database};
    std::vector<std::string> ids;
};

}  // namespace

TEST_F(Ranks, FollowTheBoardsThroughTiesAndChanges) {
    // The fixed seed gives the same players and changes in every run.
    std::mt19937 random(3);
    // Few values, so that most players tie; some far apart, so that every level of the counts is used.
    const auto score = [&] {
        // About one value in four is spread up to 1,999,999,999; the others are 0 to 5, where 0
        // keeps a player off the board.
        return random() % 4 == 0 ? static_cast<int>(random() % 2'000'000'000) : int(random() % 6);
    };
    {
        Database::Transaction adding(*database);
        for (int player = 0; player < 300; ++player) {
            ids.push_back(Format("p{0}", player));
            // The score goes in as part of the profile, while the best wave is written to its
            // column directly.
            adding.Run(
                "INSERT INTO clients (id, handle, salt, hash, profile, best_wave) VALUES (?1, ?1, '', '', ?2, ?3)",
                {ids.back(), DumpJson({{"score", score()}}), int64_t{score()}});
        }
        adding.Commit();
    }
    ExpectRanksAsCounted();
    // A player may be picked more than once, and a change may move a score up, down or to 0.
    for (int change = 0; change < 300; ++change)
        accounts->Update(ids[random() % ids.size()], DumpJson({{"score", score()}, {"wave", score()}}));
    ExpectRanksAsCounted();
    EXPECT_EQ(accounts->Rank(Accounts::Board::Trophies, "nobody"), std::nullopt);
}

TEST_F(Ranks, AndTheChangesOfADatabaseFromBeforeTheyWereCounted) {
    // Accounts goes before the database it uses, and both before their files are removed.
    accounts.reset();
    database.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    database.emplace(folder.Path() / "contrail.sqlite");
    database->Prepare(R"(
        CREATE TABLE clients (
            number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, handle TEXT NOT NULL UNIQUE,
            salt TEXT NOT NULL, hash TEXT NOT NULL, profile TEXT NOT NULL, invites INTEGER NOT NULL DEFAULT 0,
            best_wave INTEGER NOT NULL DEFAULT 0, score INTEGER AS (coalesce(profile ->> 'score', 0)) STORED,
            mm_score INTEGER AS (coalesce(profile ->> 'mm_score', 0)) STORED);
        CREATE TABLE deferred (number INTEGER PRIMARY KEY, later_set TEXT NOT NULL DEFAULT '',
                               later_add TEXT NOT NULL DEFAULT '', later_support TEXT NOT NULL DEFAULT '');
        INSERT INTO clients (id, handle, salt, hash, profile, best_wave) VALUES
            ('a', 'ha', '', '', '{"score": 5}', 2), ('b', 'hb', '', '', '{"score": 9}', 2),
            ('c', 'hc', '', '', '{"score": 5}', 0);
        INSERT INTO deferred (number, later_add) VALUES (2, '{"gold": "int$400", "inv_cnt": "int$1"}');
    )");
    ids = {"a", "b", "c"};
    // Opening Accounts on these tables must also rank the rows that were already there.
    accounts.emplace(*database);
    ExpectRanksAsCounted();
    // By trophies b has 9, while a and c tie at 5 and a has the lower number, so the order is b,
    // a, c.
    EXPECT_EQ(accounts->Rank(Accounts::Board::Trophies, "c"), 3);
    const auto waiting = accounts->PendingChanges("b");
    ASSERT_TRUE(waiting);
    // The row was stored with spaces after the colons and comes back without them, so the
    // comparison is with the compact form.
    EXPECT_EQ(waiting->Add, R"({"gold":"int$400","inv_cnt":"int$1"})");
}
