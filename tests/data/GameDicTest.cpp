/*
 * Checks how the dictionary picks a language, takes texts from a stored file or the package, and
 * puts them into widgets. The fixture builds a fresh object tree for each test. Settings, stores
 * or a stored file have to be arranged before Init, because Init makes a language current and the
 * static lookups such as tr and db answer from it afterwards.
 */
#include <gtest/gtest.h>

#include "data/CommonDB.h"
#include "data/GameDic.h"
#include "data/SerialieDicFile.h"
#include "game/GameManager.h"
#include "net/ServerManager.h"
#include "platform/core/Template.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "scenes/Languages.h"
#include "support/LogCapture.h"

namespace {

struct Languages : testing::Test {
    void SetUp() override {
        Root = Object::Create("Root");
        Dictionary = BuildLanguages(*Root);
    }

    // Stores the choice and hands out the language's object, so that a test can alter its lists;
    // Init must still run to make it current. The name has to match an entry in Langs, because the
    // search result is dereferenced directly.
    GameLang& Choose(const std::string& name) {
        Settings::SetString("override_lang", name);
        return **std::ranges::find(Dictionary->Langs, LanguageNamed(name),
                                   [](GameLang* lang) { return lang->EnumLang; });
    }

    static Label& AddLabel(Object& parent, const std::string& text) {
        auto& label = AddWidget<Label>(parent, "Label");
        label.Text = text;
        return label;
    }

    LogCapture Logged;
    Handle<Object> Root;
    Handle<GameDic> Dictionary;
};

// The first two lines of a stored dictionary, one JSON list per line; callers append the rest. The
// escapes leave a backslash and an n in the decoded value, which tr gives back as a real line
// break.
constexpr const char* OwnPrice =
    "[]\n[{\"Name\":\"%price%\",\"Value\":\"two\\\\nlines\"},{\"Name\":\"%victory%\",\"Value\":\"\"}]\n";

}  // namespace

TEST_F(Languages, TheOverrideBeatsTheSystemAndTheStoreHasTheLastWord) {
    EXPECT_EQ(GameDic::tr(Dic::price), "");
    using enum EnumLangs;
    // The system language counts only when the override is empty. An override that matches
    // nothing, like "de" or the wrongly cased "FA", leads to English even though the system says
    // "fa".
    for (auto [chosen, system, expected] :
         {std::tuple{"ch", "fa", ch}, {"", "ar", ar}, {"FA", "fa", en}, {"de", "fa", en}, {"", "ru", en}}) {
        Settings::SetString("override_lang", chosen);
        Settings::SetString("system_lang", system);
        Dictionary->Init();
        EXPECT_EQ(GameDic::Lang->EnumLang, expected) << chosen << "/" << system;
    }
}

TEST_F(Languages, TheLastRecordOfTheStoreGivesTheServerAndItsOwnObjects) {
    Object &shared = Root->AddChild("Shared"), &foreign = Root->AddChild("Foreign");
    Dictionary->Stores[0].ShowOnlyObjects = {shared, foreign, nullptr};
    // Has the same EnumStore as the first record. An object listed in both must end up active,
    // while one that only the earlier record lists is hidden.
    Dictionary->Stores.push_back(
        {.EnumStore = Dictionary->EnumStoreSet, .IpAddress = "later", .ShowOnlyObjects = {shared}});
    Dictionary->Init();
    EXPECT_EQ(ServerManager::IPAddress, "later");
    EXPECT_TRUE(shared.IsActive());
    EXPECT_FALSE(foreign.IsActive());
}

TEST_F(Languages, AWrittenDictionaryReadsBackTheSame) {
    const GameLang& persian = Choose("fa");
    SerialieDicFile(persian);
    auto& copy = Root->Add<GameLang>();
    copy.ReadDictionary(Files::Read("Assets/Resources/Dicfa.txt").value());
    for (auto list : {&GameLang::StTexts, &GameLang::DyTexts, &GameLang::DBTexts, &GameLang::MissionScripts}) {
        // Keeps two empty lists from passing as equal.
        ASSERT_FALSE((copy.*list).empty());
        for (auto field : {&GameLang::LangText::Name, &GameLang::LangText::Value})
            EXPECT_TRUE(std::ranges::equal(copy.*list, persian.*list, {}, field, field));
    }
}

TEST_F(Languages, TheStoredFileWinsAndThePackageFillsItsGaps) {
    Dictionary->Init();
    EXPECT_EQ(Files::Read("Dicen.txt"), GameDic::Lang->DicFile);

    Files::Write("Dicen.txt", std::string(OwnPrice) + "[]");
    Dictionary->Init();
    EXPECT_EQ(GameDic::tr(Dic::price), "Price") << "three lines change nothing";

    // With a fourth line the file counts. Its third line is malformed, which is logged, yet the
    // price from the second is used and db still translates.
    Files::Write("Dicen.txt", std::string(OwnPrice) + "[{\"Name\":5}]\n[]");
    Dictionary->Init();
    EXPECT_TRUE(Logged.Has("Dic Init Problem! "));
    EXPECT_EQ(GameDic::tr(Dic::price), "two\nlines");
    // An empty value gives back the key, whereas a text the file leaves out, like defeat, comes
    // from the package.
    EXPECT_EQ(GameDic::tr(Dic::victory), "%victory%");
    EXPECT_EQ(GameDic::tr(Dic::defeat), "Defeat");
    EXPECT_NE(GameDic::db("%tip_lock%"), "%tip_lock%");
    EXPECT_EQ(GameDic::missionScript("unknown"), "unknown");
}

TEST_F(Languages, ADebugRunIgnoresTheStoredFile) {
    Object& off = Root->AddChild("Manager");
    off.SetActive(false);
    GameManager::Me = off.Add<GameManager>();
    GameManager::Me->DebugMode = DebugMODE::DefaultDebug;
    // Four well-formed lines, so only the debug mode can account for the packaged price.
    Files::Write("Dicen.txt", std::string(OwnPrice) + "[]\n[]");
    Dictionary->Init();
    EXPECT_EQ(GameDic::tr(Dic::price), "Price");
}

TEST_F(Languages, RelabelsWhatExistsAndWhatIsBuiltLater) {
    GameLang& persian = Choose("fa");
    persian.StTexts.push_back({"%sample%", "a\\nb"});
    persian.Fonts = {{"regular", "bold"}};
    persian.SpNames = {{"one", "two"}, {"two", "three"}};
    Object& hidden = Root->AddChild("Hidden");
    hidden.SetActive(false);
    persian.MirrorObjects = {hidden.GetTransform()};
    Label &title = AddLabel(hidden, "%sample%$Right"), &plain = AddLabel(hidden, "Score$Left");
    auto& sprite = AddWidget<Sprite>(hidden, "Sprite");
    auto& button = AddWidget<Button>(hidden, "Button");
    sprite.SpriteName = button.PressedSprite = "one";

    Dictionary->Init();
    EXPECT_EQ(std::tuple(title.Text, title.Alignment, title.FontName), std::tuple("a\nb", Label::Align::Right, "bold"));
    EXPECT_EQ(std::tuple(plain.Text, plain.Alignment), std::tuple("Score$Left", Label::Align::Left));
    // The sprite takes one step, from "one" to "two", while the button's name goes through both
    // pairs and ends at "three".
    EXPECT_EQ(sprite.SpriteName, "two");
    EXPECT_EQ(button.PressedSprite, "three");
    EXPECT_EQ(hidden.GetTransform().LocalScale(), Vec3(-1, 1, 1));

    const Template<Label> row([](Object& object) -> Label& { return AddLabel(object, "%sample%"); });
    EXPECT_EQ(row.CloneUnder(*Root).Text, "a\nb");
}

TEST_F(Languages, EveryLanguageHasEveryDynamicAndDatabaseText) {
    for (const char* name : {"en", "fa", "ar", "ch"}) {
        GameLang& language = Choose(name);
        Dictionary->Init();
        // A missing text comes back as its key, which starts with a percent sign.
        for (int key = 0; key < DicCount; ++key)
            EXPECT_FALSE(GameDic::tr(Dic{key}).starts_with('%')) << NameOf(Dic{key});

        // Marked values tell a translated text from one that was handed back.
        for (auto& text : language.DBTexts) text.Value = "*";
        // Has to follow the marking, since the tables take their texts from the dictionary as they
        // load.
        CommonDB::LoadInfo(CommonDB::PackagedText());
        const auto expectNamed = [](const auto&... tables) {
            (std::ranges::for_each(tables, [](const auto& row) { EXPECT_EQ(row.Name, "*"); }), ...);
        };
        expectNamed(CommonDB::OurGames, CommonDB::Leagues, CommonDB::Operations, CommonDB::Missions, CommonDB::Fighters,
                    CommonDB::Missiles, CommonDB::GroundUnits);
        for (const auto& operation : CommonDB::Operations) EXPECT_EQ(operation.Description, "*");
        for (const auto& tip : CommonDB::TipOfTheDays) EXPECT_EQ(tip, "*");
        EXPECT_EQ(CommonDB::GameName, "*");
        EXPECT_TRUE(CommonDB::RandomClientName().starts_with("* "));
    }
}
