/*
 * Covers the dictionary that ties shape keys to pictures, sounds and combinations.
 * RootXML::LoadFromText is tested on its own first: it turns text into entries and associations,
 * or refuses the whole document with one warning. The Dictionnaire component is then run in a
 * scene over a temporary resource folder. It loads the document when it starts, then prepares one
 * entry per frame, filling in sound names and, if allowed, combinations. The files and the
 * combination setting must therefore be in place before the first frame, and the lookups give null
 * until then.
 */
#include "dictionary/dictionnaire.h"
#include "support/fake_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;
using test::FakeAudio;

// A 1 × 1 transparent PNG.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// A document with the given entries and associations.
std::string doc(const std::string& formes, const std::string& associations = "") {
    // Both lists are written even when empty, because a document lacking either one is refused.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root><Formes>" + formes +
           "</Formes><Associations>" + associations + "</Associations></Root>";
}

// A scene on a temporary resource folder, with the dictionary component on its own object.
class DictionnaireTest : public ::testing::Test {
protected:
    // The random folder name keeps test runs from sharing files. The platform is filled in before
    // the scene is built on it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("pavo_dictionnaire_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        res_ = std::make_unique<Resources>(dir_.string(), &audio_);
        platform_.resources = res_.get();
        platform_.audio = &audio_;
        scene_ = std::make_unique<Scene>(platform_);
    }
    void TearDown() override {
        // The scene goes first, so that nothing in it still uses the folder when its files are
        // deleted.
        scene_.reset();
        fs::remove_all(dir_);
    }

    void write(const std::string& path, const std::string& bytes) {
        fs::create_directories((dir_ / path).parent_path());
        // Binary mode keeps the bytes unchanged, which a picture needs on platforms that translate
        // line ends.
        std::ofstream(dir_ / path, std::ios::binary) << bytes;
    }
    void writePng(const std::string& path) {
        // The length is given explicitly, since the picture contains zero bytes and would be cut
        // short as a C string.
        write(path, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    }

    /// Adds the component; it starts (and prepares its first entry) in the next frame.
    Dictionnaire& add(bool combos = false) {
        auto* d = scene_->create("Dictionnaire").addComponent<Dictionnaire>();
        // Set after waking but before the first frame, in time for the start that reads the
        // document.
        d->DEBUG_autorise_combo = combos;
        return *d;
    }
    /// The dictionary the scene's components reach.
    Dictionnaire& dico() { return *Dictionnaire::GetInstance(*scene_); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene_->frame(1 / 60.f, Input{});
    }
    /// Writes `xml` as the dictionary, adds the component and runs enough frames to prepare
    /// every entry.
    void load(const std::string& xml, bool combos = false) {
        write("dictionnaire.xml", xml);
        add(combos);
        // One frame per entry and one more to notice the end, so 20 frames suit documents of up to
        // 19 entries.
        frames(20);
    }

    fs::path dir_;
    FakeAudio audio_;
    std::unique_ptr<Resources> res_;
    Platform platform_;
    // Declared last and so destroyed first: the scene uses the platform, which points at the
    // resources and the audio.
    std::unique_ptr<Scene> scene_;
};

TEST(RootXML, ReadsEveryFieldAndTellsAbsentFromEmpty) {
    // The unknown attribute, the unknown elements and the empty DessinBonus are there on purpose:
    // the first two kinds are passed over, while the last counts as an item with default values.
    auto root = RootXML::LoadFromText(doc(
        R"(<Forme nom="Rond-Jaune-Bas-Grand-0" png="ballon" poserSurLaLigne="true" marge="-7"
                  son="" inconnu="x">
             <Inconnu png="z"/>
             <DessinsBonus><DessinBonus png="herbe" x="50" y="+100" z="3" scalex="-30"/>
                           <Autre/><DessinBonus/></DessinsBonus>
             <Combos><Combo png="c" id="a1" distance="12"/></Combos>
           </Forme>
           <Forme nom="Rond-Jaune-Haut-Grand-0"/>
           <Forme png=""/>)",
        R"(<Association id="a1" target="Rectangle" position="gauche" symetrie="true"/>
           <Association/>)"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Formes.size(), 3u);
    const FormeXML& f = root->Formes[0];
    EXPECT_EQ(f.nom, "Rond-Jaune-Bas-Grand-0");
    EXPECT_EQ(f.png, "ballon");
    EXPECT_TRUE(f.poserSurLaLigne);
    EXPECT_EQ(f.marge, -7);
    // Compared with an optional holding "", because a present but empty attribute must stay
    // distinct from an absent one; the dictionary treats the two differently when it picks a
    // sound.
    EXPECT_EQ(f.son, std::optional<std::string>(""));
    ASSERT_EQ(f.DessinsBonus.size(), 2u);
    EXPECT_EQ(f.DessinsBonus[0].png, "herbe");
    EXPECT_EQ(f.DessinsBonus[0].x, 50);
    // A leading plus sign is accepted in numbers.
    EXPECT_EQ(f.DessinsBonus[0].y, 100);
    EXPECT_EQ(f.DessinsBonus[0].z, 3);
    EXPECT_EQ(f.DessinsBonus[0].scalex, -30);
    EXPECT_FALSE(f.DessinsBonus[1].png);
    EXPECT_EQ(f.DessinsBonus[1].x, 0);
    ASSERT_EQ(f.combos.size(), 1u);
    EXPECT_EQ(f.combos[0].png, "c");
    EXPECT_EQ(f.combos[0].id, "a1");
    EXPECT_EQ(f.combos[0].distance, 12);
    // Reading fills combos but not comboName, which is completed later, when the dictionary
    // prepares the entry.
    EXPECT_TRUE(f.comboName.empty());

    // An entry with nothing but its key: absent strings are none, lists are empty.
    const FormeXML& g = root->Formes[1];
    EXPECT_EQ(g.nom, "Rond-Jaune-Haut-Grand-0");
    EXPECT_FALSE(g.png);
    EXPECT_FALSE(g.son);
    EXPECT_FALSE(g.poserSurLaLigne);
    EXPECT_EQ(g.marge, 0);
    EXPECT_TRUE(g.DessinsBonus.empty());
    EXPECT_TRUE(g.combos.empty());
    // An entry without a key is still read and keeps its place in the list.
    EXPECT_FALSE(root->Formes[2].nom);
    EXPECT_EQ(root->Formes[2].png, std::optional<std::string>(""));

    ASSERT_EQ(root->Associations.size(), 2u);
    EXPECT_EQ(root->Associations[0].id, "a1");
    EXPECT_EQ(root->Associations[0].target, "Rectangle");
    EXPECT_EQ(root->Associations[0].position, "gauche");
    EXPECT_TRUE(root->Associations[0].symetrie);
    EXPECT_FALSE(root->Associations[1].id);
    // An absent boolean reads as false.
    EXPECT_FALSE(root->Associations[1].symetrie);
}

TEST(RootXML, AcceptsEmptyListsAndEscapes) {
    // The two lists may come in either order, and the escaped ampersand reaches the entry decoded.
    auto root = RootXML::LoadFromText("<Root><Associations/><Formes>"
                                      "<Forme nom=\"a&amp;b\" marge=\"+0\"/></Formes></Root>");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Formes.size(), 1u);
    EXPECT_EQ(root->Formes[0].nom, "a&b");
    EXPECT_TRUE(root->Associations.empty());
}

TEST(RootXML, RefusesWhatDoesNotReadAsTheLayout) {
    // The rows go from text that is not well formed, through a wrong layout, to values that do not
    // read. Numbers must fill the whole attribute, so " 1" and "1.5" are refused, and 99999999999
    // does not fit a 32-bit int. Booleans are case-sensitive: "True" fails although "true" is
    // read. One bad value, even deep in a combo, refuses the whole document.
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"broken XML", "<Root><Formes></Root>"},
        {"not XML at all", "Rond-Jaune-Bas-Grand-0 = ballon"},
        {"wrong root", "<Dictionnaire><Formes/><Associations/></Dictionnaire>"},
        {"root in other case", "<root><Formes/><Associations/></root>"},
        {"no Formes", "<Root><Associations/></Root>"},
        {"no Associations", "<Root><Formes/></Root>"},
        {"two roots", "<Root><Formes/><Associations/></Root><Root/>"},
        {"text after the root", "<Root><Formes/><Associations/></Root>junk"},
        {"int not a number", doc(R"(<Forme nom="k" marge="abc"/>)")},
        {"int with a fraction", doc(R"(<Forme nom="k" marge="1.5"/>)")},
        {"int with spaces", doc(R"(<Forme nom="k" marge=" 1"/>)")},
        {"int empty", doc(R"(<Forme nom="k" marge=""/>)")},
        {"int too large", doc(R"(<Forme><DessinsBonus><DessinBonus x="99999999999"/>)"
                              R"(</DessinsBonus></Forme>)")},
        {"bool yes", doc(R"(<Forme nom="k" poserSurLaLigne="yes"/>)")},
        {"bool in capitals", doc("", R"(<Association id="a" symetrie="True"/>)")},
        {"bad int in a combo", doc(R"(<Forme><Combos><Combo distance="x"/></Combos></Forme>)")},
        {"attribute twice", doc(R"(<Forme nom="a" nom="b"/>)")},
    };
    for (const auto& [what, text] : cases) {
        // Cleared for each row, so that exactly one warning can be asserted per refusal.
        Log::clear();
        EXPECT_FALSE(RootXML::LoadFromText(text)) << what;
        ASSERT_EQ(Log::lines().size(), 1u) << what;
        EXPECT_EQ(Log::lines()[0].level, LogLevel::Warning) << what;
    }
}

// An element holding a couple of hundred thousand attributes (a damaged or hostile file of a
// few megabytes) is read in one pass: comparing each name with every other one kept the
// start waiting for minutes. A name given twice, however far apart, still refuses it.
TEST(RootXML, ManyAttributesOnOneElementAreCheckedForTwiceInOnePass) {
    // The element is left open here, so the same long text can be closed once as it is and once
    // with a repeated name.
    std::string many = "<Forme nom=\"k\"";
    for (int i = 0; i < 200000; ++i)
        many += " a" + std::to_string(i) + "=\"1\"";
    // Cleared once for both readings: the single line counted at the end also proves that the
    // accepted document logged nothing.
    Log::clear();
    auto distinct = RootXML::LoadFromText(doc(many + "/>"));
    ASSERT_TRUE(distinct);
    EXPECT_EQ(distinct->Formes.at(0).nom, "k");
    // a0 is the second attribute of the element and comes back as its last, with 199,999 others in
    // between.
    auto twice = RootXML::LoadFromText(doc(many + " a0=\"2\"/>"));
    EXPECT_FALSE(twice);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("attribute a0 twice on Forme"), std::string::npos)
        << Log::lines()[0].text;
}

TEST_F(DictionnaireTest, AFailedDocumentBehavesAsAnEmptyDictionary) {
    // No text means that the file does not exist; the other rows are written to disk before the
    // component starts.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing file", std::nullopt},
        {"broken XML", "<Root><Formes><Forme nom=\"Rond-Jaune-Bas-Grand-0\"></Root>"},
        {"bad int", doc(R"(<Forme nom="Rond-Jaune-Bas-Grand-0" png="ballon" marge="abc"/>)")},
        {"bad bool",
         doc(R"(<Forme nom="Rond-Jaune-Bas-Grand-0" png="ballon" poserSurLaLigne="yes"/>)")},
        {"wrong root", R"(<Racine><Formes><Forme nom="Rond-Jaune-Bas-Grand-0"/></Formes>)"
                       R"(<Associations/></Racine>)"},
    };
    // The picture named by the entries exists, so a null picture below comes from the refused
    // document and not from a missing file.
    writePng("Dessin_png/ballon.png");
    for (const auto& [what, text] : cases) {
        // Removes the document of the previous row, which the missing file case in particular must
        // not find.
        fs::remove(dir_ / "dictionnaire.xml");
        if (text) write("dictionnaire.xml", *text);
        Dictionnaire& d = add();
        frames(1);
        EXPECT_FALSE(dico().dictionnaire) << what;
        EXPECT_FALSE(dico().chargement_en_cours) << what;
        EXPECT_EQ(dico().numero, 0) << what;
        // The null entry is passed on to the picture and sound lookups, which must accept it and
        // answer null.
        const FormeXML* f = dico().trouveDansLeDico("Rond-Jaune-Bas-Grand-0");
        EXPECT_EQ(f, nullptr) << what;
        EXPECT_EQ(dico().trouveLeFichierPNG(f, -1), nullptr) << what;
        EXPECT_EQ(dico().trouveLeFichierSON(f), nullptr) << what;
        EXPECT_EQ(dico().trouveAssociation("a"), nullptr) << what;
        EXPECT_EQ(dico().trouveLaCombi("a"), nullptr) << what;
        // The frame after destroy() lets the component go before the next row adds its own, since
        // dico() reaches whichever one the scene holds.
        d.object().destroy();
        frames(1);
    }
}

TEST_F(DictionnaireTest, KeysMatchExactlyAndTheFirstOfTwoWins) {
    load(doc(R"(<Forme nom="Rond-Jaune-Bas-Grand-0" png="premier"/>
                <Forme nom="Rond-Jaune-Haut-Grand-0" png="soleil"/>
                <Forme nom="Rond-Jaune-Bas-Grand-0" png="second"/>)"));
    const FormeXML* f = dico().trouveDansLeDico("Rond-Jaune-Bas-Grand-0");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->png, "premier");
    // index is the position in the document, counted from 0.
    EXPECT_EQ(f->index, 0);
    EXPECT_EQ(dico().trouveDansLeDico("Rond-Jaune-Haut-Grand-0")->index, 1);
    // The duplicate keeps its own index although no key leads to it.
    EXPECT_EQ(dico().dictionnaire->Formes[2].index, 2);
    // No folding of case, no trimming of spaces and no matching of a shorter prefix.
    for (const char* key : {"rond-jaune-bas-grand-0", "Rond-Jaune-Bas-Grand-0 ",
                            " Rond-Jaune-Bas-Grand-0", "Rond-Jaune-Bas-Grand", ""})
        EXPECT_EQ(dico().trouveDansLeDico(key), nullptr) << '"' << key << '"';
}

TEST_F(DictionnaireTest, PreparesOneEntryPerFrameFromTheStartFrame) {
    write("dictionnaire.xml", doc(R"(<Forme nom="A" png="un"/><Forme nom="B" png="deux"/>
                                     <Forme nom="C" png="trois"/>)"));
    // Only the presence and path of a clip are checked, never its content, so a few bytes are
    // enough.
    for (const char* s : {"Sons/un.wav", "Sons/deux.wav", "Sons/trois.wav"})
        write(s, "RIFF....");
    Dictionnaire& d = add();
    EXPECT_EQ(dico().trouveDansLeDico("A"), nullptr) << "not loaded before the start";

    // The first frame both loads the document and prepares entry 0, hence numero 1 right away.
    frames(1);
    EXPECT_TRUE(dico().chargement_en_cours);
    EXPECT_EQ(dico().numero, 1);
    const FormeXML* a = dico().trouveDansLeDico("A");
    // Both pointers are kept across the frames below, so preparing an entry must change it in
    // place and not move the list.
    const FormeXML* c = dico().trouveDansLeDico("C");
    ASSERT_TRUE(a && c) << "every entry answers while preparing";
    // The entry has no sound attribute, so preparing it takes the name of its picture.
    EXPECT_EQ(a->son, "un");
    auto clip = dico().trouveLeFichierSON(a);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path(), "Sons/un");
    EXPECT_FALSE(c->son) << "not prepared yet";
    EXPECT_EQ(dico().trouveLeFichierSON(c), nullptr);

    // Frames two and three prepare B and C. numero now equals the number of entries, but the flag
    // falls only in frame four, which finds nothing left to prepare.
    frames(2);
    EXPECT_EQ(dico().numero, 3);
    EXPECT_TRUE(dico().chargement_en_cours) << "it notices the end one frame later";
    EXPECT_EQ(c->son, "trois");
    EXPECT_NE(dico().trouveLeFichierSON(c), nullptr);
    EXPECT_EQ(c->index, 2);

    frames(1);
    EXPECT_FALSE(dico().chargement_en_cours);
    EXPECT_EQ(dico().numero, 3);

    // The same state through the component's declared fields.
    struct Probe : FieldVisitor {
        // Sorts the names of the visited fields by their declared kind. An overload is given for
        // each field type so that the class can be instantiated; the values themselves are
        // ignored.
        std::vector<std::string> settings, states;
        void note(const char* n, Kind k) { (k == Setting ? settings : states).push_back(n); }
        void field(const char* n, bool&, Kind k) override { note(n, k); }
        void field(const char* n, int&, Kind k) override { note(n, k); }
        void field(const char* n, float&, Kind k) override { note(n, k); }
        void field(const char* n, std::string&, Kind k) override { note(n, k); }
        void field(const char* n, Vec2&, Kind k) override { note(n, k); }
        void field(const char* n, Vec3&, Kind k) override { note(n, k); }
        void field(const char* n, Color&, Kind k) override { note(n, k); }
        void field(const char* n, ObjectRef&, Kind k) override { note(n, k); }
        void field(const char* n, SoundRef&, Kind k) override { note(n, k); }
        void field(const char* n, TextureRef&, Kind k) override { note(n, k); }
        void field(const char* n, std::vector<std::string>&, Kind k) override { note(n, k); }
        void field(const char* n, std::vector<float>&, Kind k) override { note(n, k); }
        void field(const char* n, std::vector<Vec2>&, Kind k) override { note(n, k); }
        void field(const char* n, std::vector<SoundRef>&, Kind k) override { note(n, k); }
    } probe;
    d.fields(probe);
    EXPECT_EQ(probe.settings, std::vector<std::string>{"DEBUG_autorise_combo"});
    // The comparison also fixes the order in which the fields are declared.
    EXPECT_EQ(probe.states, (std::vector<std::string>{"numero", "chargement_en_cours"}));
}

TEST_F(DictionnaireTest, SoundNamesFollowTheAttribute) {
    write("Sons/ballon.wav", "RIFF....");
    write("Sons/rebond.wav", "RIFF....");
    // A file whose name is nothing but the extension. With it present, a lookup built from an
    // empty name could find something, so the null expected for "vide" shows that an empty
    // attribute means no sound.
    write("Sons/.wav", "RIFF....");
    load(doc(R"(<Forme nom="absent" png="ballon"/>
                <Forme nom="vide" png="ballon" son=""/>
                <Forme nom="nomme" png="ballon" son="rebond"/>
                <Forme nom="rien"/>)"));
    struct Case {
        const char* key;
        std::optional<std::string> son;
        // Null when no clip is expected.
        const char* clip;
    };
    const Case cases[] = {
        {"absent", "ballon", "Sons/ballon"},
        {"vide", "", nullptr},
        {"nomme", "rebond", "Sons/rebond"},
        {"rien", std::nullopt, nullptr},
    };
    for (const Case& k : cases) {
        const FormeXML* f = dico().trouveDansLeDico(k.key);
        ASSERT_NE(f, nullptr) << k.key;
        // Checked apart from the clip: an absent attribute takes the picture's name, an empty one
        // stays empty, and with no picture there is no name at all.
        EXPECT_EQ(f->son, k.son) << k.key;
        auto clip = dico().trouveLeFichierSON(f);
        if (k.clip) {
            ASSERT_NE(clip, nullptr) << k.key;
            EXPECT_EQ(clip->path(), k.clip) << k.key;
        } else {
            EXPECT_EQ(clip, nullptr) << k.key;
        }
    }
}

TEST_F(DictionnaireTest, ImagesAreSharedWhileHeldAndLoadAnewAfter) {
    writePng("Dessin_png/ballon.png");
    // Present but not decodable, unlike "absent", which has no file.
    write("Dessin_png/casse.png", "not a picture");
    load(doc(R"(<Forme nom="ok" png="ballon"/><Forme nom="manque" png="absent"/>
                <Forme nom="casse" png="casse"/><Forme nom="sans"/><Forme nom="vide" png=""/>)"));
    const FormeXML* ok = dico().trouveDansLeDico("ok");
    auto t1 = dico().trouveLeFichierPNG(ok, -1);
    auto t2 = dico().trouveLeFichierPNG(ok, -1);
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->width(), 1);
    EXPECT_EQ(t1->path(), "Dessin_png/ballon");
    EXPECT_EQ(t1, t2) << "one picture for every user while one holds it";
    // Both holders must let go; while either remains, the picture would be shared again rather
    // than decoded.
    t1.reset();
    t2.reset();
    auto t3 = dico().trouveLeFichierPNG(ok, -1);
    ASSERT_TRUE(t3);
    // Two decodes for three requests: the first and the one after the release. This is read before
    // the broken picture is asked for, so that attempt cannot affect the count.
    EXPECT_EQ(res_->stats().pictureDecodes, 2) << "let go by all, it is decoded again";
    // Four ways to have no picture: no file, a file that does not decode, no attribute and an
    // empty attribute.
    for (const char* key : {"manque", "casse", "sans", "vide"})
        EXPECT_EQ(dico().trouveLeFichierPNG(dico().trouveDansLeDico(key), -1), nullptr) << key;
    EXPECT_EQ(dico().trouveLeFichierPNG(nullptr, -1), nullptr);

    // The document and its store belong to the scene: a new scene knows no entry until its
    // own dictionary has loaded.
    scene_ = std::make_unique<Scene>(platform_);
    EXPECT_EQ(Dictionnaire::GetInstance(*scene_), nullptr);
    add();
    EXPECT_EQ(dico().trouveDansLeDico("ok"), nullptr) << "not loaded before the start";
    // Names a picture that does exist, so the null answer can only come from the dictionary not
    // having started.
    FormeXML ballon;
    ballon.png = "ballon";
    EXPECT_EQ(dico().trouveLeFichierPNG(&ballon, -1), nullptr) << "no store before the start";
}

// A combines an unknown association with a known one, B has no combos, and C has one known and one
// without any id. The id "b" is given to two associations and used by two combos, so both lookups
// have to choose the first.
const std::string kCombos = doc(R"(<Forme nom="A" png="a"><Combos>
                                     <Combo png="pa" id="inconnue" distance="1"/>
                                     <Combo png="pb" id="b" distance="2"/></Combos></Forme>
                                   <Forme nom="B" png="b"/>
                                   <Forme nom="C" png="c"><Combos>
                                     <Combo png="pc" id="b" distance="3"/>
                                     <Combo png="pd"/></Combos></Forme>)",
                                R"(<Association id="b" target="Rectangle" position="droite"
                                                symetrie="true"/>
                                   <Association id="b" target="second"/>)");

TEST_F(DictionnaireTest, CombinationsOffLeaveThemEmpty) {
    load(kCombos, false);
    EXPECT_FALSE(dico().chargement_en_cours);
    EXPECT_TRUE(dico().Combinaisons.empty());
    // The combos are still read from the document; only the names resolved from them stay empty.
    for (const FormeXML& f : dico().dictionnaire->Formes)
        EXPECT_TRUE(f.comboName.empty());
    EXPECT_EQ(dico().trouveLaCombi("b"), nullptr);
    // The associations are document data and answer either way, first one first.
    ASSERT_NE(dico().trouveAssociation("b"), nullptr);
    EXPECT_EQ(dico().trouveAssociation("b")->target, "Rectangle");
}

TEST_F(DictionnaireTest, CombinationsOnAreResolvedInOrder) {
    load(kCombos, true);
    EXPECT_FALSE(dico().chargement_en_cours);
    const auto& formes = dico().dictionnaire->Formes;
    // The ids are listed in document order whether or not an association answers to them.
    EXPECT_EQ(formes[0].comboName, (std::vector<std::string>{"inconnue", "b"}));
    EXPECT_TRUE(formes[1].comboName.empty());
    // A combo without an id still takes its place in the list, as an empty name.
    EXPECT_EQ(formes[2].comboName, (std::vector<std::string>{"b", ""}));
    EXPECT_EQ(formes[2].son, "c") << "a combo naming no association does not stop later entries";

    const auto& k = dico().Combinaisons;
    ASSERT_EQ(k.size(), 4u);
    // One resolved combination: png, id and distance come from the combo, target, position and
    // symetrie from the association with that id. When none is found, the first two stay absent
    // and symetrie is false.
    struct Want {
        const FormeXML* forme;
        const char* png;
        std::optional<std::string> id, target, position;
        int distance;
        bool symetrie;
    };
    const Want want[] = {
        {&formes[0], "pa", "inconnue", std::nullopt, std::nullopt, 1, false},
        {&formes[0], "pb", "b", "Rectangle", "droite", 2, true},
        {&formes[2], "pc", "b", "Rectangle", "droite", 3, true},
        {&formes[2], "pd", std::nullopt, std::nullopt, std::nullopt, 0, false},
    };
    for (std::size_t i = 0; i < k.size(); ++i) {
        // Compared by address: a combination points at the entry inside the loaded document and is
        // valid only as long as that list stays in place.
        EXPECT_EQ(k[i].formeXML, want[i].forme) << i;
        EXPECT_EQ(k[i].png, want[i].png) << i;
        EXPECT_EQ(k[i].id, want[i].id) << i;
        EXPECT_EQ(k[i].target, want[i].target) << i;
        EXPECT_EQ(k[i].position, want[i].position) << i;
        EXPECT_EQ(k[i].distance, want[i].distance) << i;
        EXPECT_EQ(k[i].symetrie, want[i].symetrie) << i;
    }
    // Both k[1] and k[2] have the id "b"; the earlier one is returned.
    EXPECT_EQ(dico().trouveLaCombi("b"), &k[1]);
    EXPECT_EQ(dico().trouveLaCombi("B"), nullptr);
    // The empty key finds nothing, although the last combination has no id: absent does not match
    // empty.
    EXPECT_EQ(dico().trouveLaCombi(""), nullptr);
}

TEST(DictionnaireFile, ShippedDictionaryReads) {
    std::ifstream in(std::string(PAVO_SOURCE_DIR) + "/resources/dictionnaire.xml");
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto root = RootXML::LoadFromText(text);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->Formes.empty());
    // Tests that both attributes are present, not that they hold text.
    for (const FormeXML& f : root->Formes)
        EXPECT_TRUE(f.nom && f.png);
}

} // namespace
} // namespace pavo
