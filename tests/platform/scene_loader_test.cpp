/*
 * Feeds XML to loadScene and instantiate and checks the objects, components and settings that come
 * out. Templates are read from a temporary folder through the Resources store that the platform
 * points to, and the scene reaches that store through the platform. Settings and parts that cannot
 * be used are left out with a warning while the rest is built, whereas a text that is not a scene
 * is refused whole. Several tests count those warnings, so extra lines matter as much as absent
 * ones.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/field_io.h"
#include "platform/files/scene_loader.h"
#include "support/probe.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

using test::Probe;

// Each member relies on those declared above it, and they are destroyed in the reverse order, the
// scene first.
struct LoaderTest : ::testing::Test {
    // The scene has already been made from platform when this pointer is set, so it must see later
    // changes to platform for templates to be found.
    LoaderTest() { platform.resources = &resources; }
    test::TempDir dir;
    Resources resources{dir.str(), nullptr};
    Platform platform;
    Scene scene{platform};
};

TEST_F(LoaderTest, BuildsObjectsComponentsAndSettings) {
    // The Probe on A refers to B, which comes later in the file, so the reference can be settled
    // only once B has been built.
    const char* xml = R"(<Scene>
      <Object name="A" position="1 2 3" rotation="90" scale="2 2 1" layer="9">
        <Probe setting="hello" number="42" other="B"/>
        <Object name="Child" active="false"/>
      </Object>
      <Object name="B"/>
    </Scene>)";
    ASSERT_TRUE(loadScene(scene, xml, "test"));
    SceneObject* a = scene.find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(a->rotation(), 90);
    EXPECT_EQ(a->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(a->layer(), 9);
    auto* p = a->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->setting, "hello");
    EXPECT_EQ(p->number, 42);
    EXPECT_EQ(p->other.get(), scene.find("B")) << "a reference to a later object resolves";
    ASSERT_NE(a->findChild("Child"), nullptr);
    EXPECT_FALSE(a->findChild("Child")->activeSelf());
}

TEST_F(LoaderTest, BadSettingsAreLoggedAndLeftAtTheirDefault) {
    const char* xml = R"(<Scene><Object name="A">
        <Probe number="many" unknown="1" count="3"/><NoSuchType/>
      </Object></Scene>)";
    // Unusable settings do not fail the load: it still returns true, and the trouble shows in the
    // log.
    ASSERT_TRUE(loadScene(scene, xml, "test"));
    auto* p = scene.find("A")->getComponent<Probe>();
    EXPECT_EQ(p->number, 0);
    EXPECT_EQ(p->count, 0) << "observable state is not a setting";
    int warnings = 0;
    for (auto& l : Log::lines())
        warnings += l.level == LogLevel::Warning;
    // One each for number, which is not a whole number, for unknown, for count, which a file may
    // not set, and for the type that does not exist.
    EXPECT_EQ(warnings, 4);
}

TEST_F(LoaderTest, NotASceneIsRefused) {
    // The first text breaks off and cannot be parsed; the second is sound XML with the wrong root.
    // Neither may leave objects behind in the scene.
    EXPECT_FALSE(loadScene(scene, "<Scene><Object", "broken"));
    EXPECT_FALSE(loadScene(scene, "<Other/>", "other"));
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LoaderTest, TemplatesAreInstantiatedByPathEachTimeAnew) {
    dir.write("Gabarits/Truc.xml", R"(<Template><Object name="Truc" scale="3 3 1">
        <Probe setting="from-template"/><Object name="Inner"><Probe/></Object>
      </Object></Template>)");
    auto& holder = scene.create("holder");
    // The path has no extension and is resolved by the store. Both calls build their own object
    // under holder, so its children number 2.
    SceneObject* one = instantiate(scene, "Gabarits/Truc", &holder);
    SceneObject* two = instantiate(scene, "Gabarits/Truc", &holder);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->parent(), &holder);
    EXPECT_EQ(one->getComponent<Probe>()->setting, "from-template");
    EXPECT_NE(one->findChild("Inner"), nullptr);
    EXPECT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(instantiate(scene, "Gabarits/Missing"), nullptr);
    // A template path keeps to the resources folder as other resource names do; leaving it gives
    // null, like a missing file.
    EXPECT_EQ(instantiate(scene, "../outside"), nullptr);
}

TEST_F(LoaderTest, OverridesReachEveryComponentWithThatSetting) {
    // The value passed in wins over the one in the file. The name absent matches no setting here
    // and does not make the load fail.
    ASSERT_TRUE(loadScene(scene,
                          R"(<Scene><Object name="A"><Probe setting="file"/></Object></Scene>)",
                          "test", {{"setting", "command-line"}, {"absent", "x"}}));
    EXPECT_EQ(scene.find("A")->getComponent<Probe>()->setting, "command-line");
}

TEST_F(LoaderTest, FieldTextRoundTrips) {
    auto* p = scene.create("o").addComponent<Probe>();
    EXPECT_TRUE(setField(*p, "number", "-7", nullptr));
    EXPECT_EQ(fieldText(*p, "number"), "-7");
    // The whole text must be a whole number: 7.5 is refused, not cut to 7, and an empty text is
    // not taken as 0.
    EXPECT_FALSE(setField(*p, "number", "7.5", nullptr));
    EXPECT_FALSE(setField(*p, "number", "", nullptr));
    // A scene file cannot set count, but it can still be read as text.
    EXPECT_EQ(fieldText(*p, "count"), "0");
    // An unknown name gives nullopt, which stays distinct from a field whose text is empty.
    EXPECT_EQ(fieldText(*p, "nothing"), std::nullopt);
}

// Objects nested `depth` levels deep, each named by its level.
std::string nested(int depth) {
    // A depth of 2 gives a Scene holding L0, which holds L1. The text is built with loops, so a
    // depth of 100000 uses no stack here.
    std::string xml = "<Scene>";
    for (int i = 0; i < depth; ++i)
        xml += "<Object name=\"L" + std::to_string(i) + "\">";
    for (int i = 0; i < depth; ++i)
        xml += "</Object>";
    return xml + "</Scene>";
}

// An object counts itself, so a root has depth 1 and an empty scene gives 0. L2 inside L1 inside
// L0 gives 3.
int depthOf(const Scene& scene) {
    int deepest = 0;
    scene.forEach([&](SceneObject& o) {
        int d = 0;
        for (SceneObject* p = &o; p; p = p->parent())
            ++d;
        deepest = std::max(deepest, d);
    });
    return deepest;
}

// Counts log lines, not occurrences: a line that contains the part twice adds 1, and lines of
// other levels add nothing.
int warningsWith(const std::string& part) {
    int n = 0;
    for (auto& l : Log::lines())
        n += l.level == LogLevel::Warning && l.text.find(part) != std::string::npos;
    return n;
}

// A damaged or hostile file must not run the builder out of stack: what lies deeper than
// the limit is left out with one line, and the rest of the file is built.
TEST_F(LoaderTest, DeepNestingIsCutAtTheLimitWithOneLine) {
    // 64 is the deepest that fits and 65 the first that does not; 100000 would show a builder that
    // recurses without a limit.
    for (int depth : {64, 65, 100000}) {
        SCOPED_TRACE(depth);
        // Lines from the round before would otherwise be counted again in this one.
        Log::clear();
        Scene s{platform};
        ASSERT_TRUE(loadScene(s, nested(depth), "deep"));
        EXPECT_EQ(depthOf(s), 64);
        // One line however much is cut: at 100000, the 99936 levels left out share it.
        EXPECT_EQ(warningsWith("nested more than 64 deep"), depth > 64 ? 1 : 0);
    }
}

TEST_F(LoaderTest, TemplatesThatInstanceThemselvesAreRefused) {
    // Soi instances itself directly, while Ping and Pong do so through each other, so comparing a
    // template with its immediate parent would miss the second case.
    dir.write("Soi.xml", R"(<Template><Object name="Soi"><Probe setting="s"/>
        <Instance template="Soi"/></Object></Template>)");
    dir.write("Ping.xml", R"(<Template><Object name="Ping"><Instance template="Pong"/>
        </Object></Template>)");
    dir.write("Pong.xml", R"(<Template><Object name="Pong"><Instance template="Ping"/>
        </Object></Template>)");
    ASSERT_TRUE(loadScene(scene, R"(<Scene><Instance template="Soi"/><Instance template="Ping"/>
        <Object name="After"/></Scene>)",
                          "cycles"));
    SceneObject* soi = scene.find("Soi");
    ASSERT_NE(soi, nullptr);
    EXPECT_EQ(soi->getComponent<Probe>()->setting, "s") << "the outer instance is whole";
    EXPECT_TRUE(soi->children().empty());
    ASSERT_NE(scene.find("Ping"), nullptr);
    // The cycle is cut where Ping would come round again, so Ping and the Pong inside it are kept.
    ASSERT_NE(scene.find("Ping")->findChild("Pong"), nullptr);
    EXPECT_TRUE(scene.find("Ping")->findChild("Pong")->children().empty());
    EXPECT_NE(scene.find("After"), nullptr);
    // One warning for each cycle, Soi's and Ping's.
    EXPECT_EQ(warningsWith("the template instances itself"), 2);
    // Made at run time under a deep parent, a template still keeps to the limit.
    SceneObject* parent = nullptr;
    // scene.create itself takes 70 levels, so the parent is already past 64 before the template is
    // added and instantiate gives null.
    for (int i = 0; i < 70; ++i)
        parent = &scene.create("P" + std::to_string(i), parent);
    EXPECT_EQ(instantiate(scene, "Ping", parent), nullptr);
}

// A scene file's layer is a whole number like any other; a damaged one is logged and the
// object keeps layer 0 (pugixml's own reading took "9abc" as 9 and "nan" as 0 silently).
TEST_F(LoaderTest, LayersAreReadAsWholeNumbers) {
    ASSERT_TRUE(loadScene(
        scene, R"(<Scene><Object name="A" layer="9abc"/><Object name="B" layer="12"/></Scene>)",
        "layers"));
    EXPECT_EQ(scene.find("A")->layer(), 0);
    EXPECT_EQ(scene.find("B")->layer(), 12);
    EXPECT_EQ(warningsWith("bad layer \"9abc\""), 1);
}

// Numbers that are not finite stay out of the transforms: the object keeps its default.
TEST_F(LoaderTest, NonFiniteTransformsAreRefused) {
    // 1e39 is beyond the largest float, about 3.4e38, while 1e30 fits. One bad number refuses the
    // whole scale, so x stays 1 and does not become 1e30.
    ASSERT_TRUE(loadScene(scene, R"(<Scene>
        <Object name="A" position="nan nan nan" rotation="inf" scale="1e30 1e39 1"/>
      </Scene>)",
                          "nan"));
    SceneObject* a = scene.find("A");
    EXPECT_EQ(a->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(a->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(a->rotation(), 0);
    // Three bad numbers in one position still make a single line.
    EXPECT_EQ(warningsWith("bad position"), 1);
    EXPECT_EQ(warningsWith("bad rotation"), 1);
    EXPECT_EQ(warningsWith("bad scale"), 1);
}

} // namespace
} // namespace pavo
