#include <gtest/gtest.h>

#include "platform/field_io.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/scene_object.h"
#include "support/probe.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

using test::Probe;

struct LoaderTest : ::testing::Test {
    LoaderTest() { platform.resources = &resources; }
    test::TempDir dir;
    Resources resources{dir.str(), nullptr};
    Platform platform;
    Scene scene{platform};
};

TEST_F(LoaderTest, BuildsObjectsComponentsAndSettings) {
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
    ASSERT_TRUE(loadScene(scene, xml, "test"));
    auto* p = scene.find("A")->getComponent<Probe>();
    EXPECT_EQ(p->number, 0);
    EXPECT_EQ(p->count, 0) << "observable state is not a setting";
    int warnings = 0;
    for (auto& l : Log::lines())
        warnings += l.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 4);
}

TEST_F(LoaderTest, NotASceneIsRefused) {
    EXPECT_FALSE(loadScene(scene, "<Scene><Object", "broken"));
    EXPECT_FALSE(loadScene(scene, "<Other/>", "other"));
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LoaderTest, TemplatesAreInstantiatedByPathEachTimeAnew) {
    dir.write("Gabarits/Truc.xml", R"(<Template><Object name="Truc" scale="3 3 1">
        <Probe setting="from-template"/><Object name="Inner"><Probe/></Object>
      </Object></Template>)");
    auto& holder = scene.create("holder");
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
    EXPECT_EQ(instantiate(scene, "../outside"), nullptr);
}

TEST_F(LoaderTest, OverridesReachEveryComponentWithThatSetting) {
    ASSERT_TRUE(loadScene(scene,
                          R"(<Scene><Object name="A"><Probe setting="file"/></Object></Scene>)",
                          "test", {{"setting", "command-line"}, {"absent", "x"}}));
    EXPECT_EQ(scene.find("A")->getComponent<Probe>()->setting, "command-line");
}

TEST_F(LoaderTest, FieldTextRoundTrips) {
    auto* p = scene.create("o").addComponent<Probe>();
    EXPECT_TRUE(setField(*p, "number", "-7", nullptr));
    EXPECT_EQ(fieldText(*p, "number"), "-7");
    EXPECT_FALSE(setField(*p, "number", "7.5", nullptr));
    EXPECT_FALSE(setField(*p, "number", "", nullptr));
    EXPECT_EQ(fieldText(*p, "count"), "0");
    EXPECT_EQ(fieldText(*p, "nothing"), std::nullopt);
}

} // namespace
} // namespace pavo
