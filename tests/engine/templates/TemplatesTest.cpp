/*
 * Feeds XML held in memory to the template loader and checks both the scene objects it builds and
 * the faults it reports. Before each test the fixture registers a page class and supplies an
 * atlas, a page and a style sheet. Tests then load the page by its asset path or parse a string
 * directly. Faults come back in two ways: Parse throws an error, while Check returns a list of
 * problems with their lines.
 */
#include <gmock/gmock.h>

#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::HasSubstr;

/// A page class of the kind that later layers write: fields listed once, one operation.
class OneButtonBox : public engine::Component {
public:
    Ref<engine::Text> m_Content;
    Ref<engine::Button> m_CenterBtn;
    Ref<GameObject> bk;
    int closes = 0;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields.Link("m_Content", m_Content);
        fields.Link("m_CenterBtn", m_CenterBtn);
        fields.Link("bk", bk);
        // The names given here must match the template's node names and its onClick value. The
        // lambda holds `this`, so a copied page has to be described anew, or its button would
        // count on the original.
        fields.Operation("Close", [this] { ++closes; });
    }
};

const char* const kStyles = R"(<Styles>
  <Style name="title" fontSize="28" color="#EBD49A"/>
  <Style name="primary" size="240 64" sprite="common/button"/>
  <Piece name="Dialog" kind="Image" sprite="common/panel">
    <Image name="shade" stretch="true" color="0 0 0 0.5"/>
  </Piece>
</Styles>)";

const char* const kBox = R"(<Node class="OneButtonBox" stretch="true">
  <Dialog name="bk" size="520 300">
    <Text name="titleText" style="title" top="24" size="400 40">提示</Text>
    <Text name="m_Content" left="40" right="40" top="90" size="0 120"/>
    <Button name="m_CenterBtn" style="primary" bottom="28" onClick="Close"><Text name="m_btnText"/></Button>
  </Dialog>
</Node>)";

class TemplatesTest : public test::EngineFixture {
protected:
    TemplatesTest() {
        engine::ComponentTypes::Register<OneButtonBox>("OneButtonBox");
        assets.AddAtlas("atlas/common", 128, 128, {{"button", "", {0, 0, 64, 32}}, {"panel", "", {0, 32, 64, 64}}});
        assets.AddText("ui/pages/OneButtonBox", kBox);
        templates.AddStyles(kStyles, "ui/styles.xml");
    }

    // Returns an empty string when parsing succeeds, which then fails the search for the expected
    // fault. Other kinds of exception pass through and fail the test.
    std::string ProblemsOf(const std::string& xml) {
        try {
            templates.Parse(xml, "ui/broken.xml");
        } catch (const engine::TemplateError& error) {
            return error.what();
        }
        return "";
    }

    // Initialising this member creates the application, after the base fixture's services exist.
    // It is also destroyed before them, so the loader does not outlive the application it was
    // given.
    engine::Templates templates{App()};
};

TEST_F(TemplatesTest, APageWiresItsFieldsStylesAndPiecesAndItsCopyWorks) {
    GameObject& box = templates.Instantiate("ui/pages/OneButtonBox", nullptr);
    auto page = box.Get<OneButtonBox>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->m_Content);
    EXPECT_EQ(page->m_Content->Owner().Path(), box.Name() + "/bk/m_Content");
    EXPECT_EQ(page->bk->Size(), (engine::Vec2{520, 300}));
    EXPECT_EQ(page->bk->Get<engine::SpriteImage>()->GetSprite()->info.name, "panel");
    EXPECT_TRUE(page->bk->Find("shade"));

    const auto title = box.Find("bk/titleText")->Get<engine::Text>();
    EXPECT_EQ(title->GetText(), "提示");
    EXPECT_EQ(title->Style().fontSize, 28);
    // Insets: pinned to the top edge, and stretched between two sides.
    GameObject& content = page->m_Content->Owner();
    // The template gives a width of 0, so the width comes from the insets: 520 - 40 - 40 = 440.
    // Equal insets keep the node centred, hence x is 0.
    EXPECT_EQ(content.Size().x, 440);
    EXPECT_EQ(content.LocalPosition().x, 0);
    const GameObject& titleNode = title->Owner();
    // Positions count from the parent's centre with y upwards. The dialog is 300 high, so its top
    // edge is at 150 and the title's top edge at 126; with a height of 40 the title sits at y 106.
    EXPECT_FLOAT_EQ(titleNode.LocalPosition().y + titleNode.Size().y / 2, 150 - 24);

    engine::PointerEvent event;
    engine::EventSystem::Deliver(engine::PointerKind::Click, page->m_CenterBtn->Owner(), event);
    EXPECT_EQ(page->closes, 1);
}

TEST_F(TemplatesTest, ALinkCanNameAnotherPath) {
    // The attribute named after the field replaces the lookup by node name, here with a path from
    // the page's root. The other two fields still link by name and must be present, since an
    // unlinked field is a fault.
    const auto prototype = templates.Parse(R"(<Node class="OneButtonBox" m_Content="bk/other">
      <Image name="bk"><Text name="other"/><Button name="m_CenterBtn"/></Image>
    </Node>)",
                                           "ui/linked.xml");
    EXPECT_EQ(prototype->Get<OneButtonBox>()->m_Content->Owner().Name(), "other");
}

TEST_F(TemplatesTest, BrokenTemplatesAreReportedWithFileAndLine) {
    struct Case {
        const char* xml;
        const char* fault;
    };
    const Case cases[] = {
        {"<Node>\n  <Nothing/>\n</Node>", "ui/broken.xml:2: unknown element <Nothing>"},
        {"<Node>\n\n  <Image colour=\"#fff\"/>\n</Node>", "ui/broken.xml:3: unknown attribute \"colour\" on <Image>"},
        {"<Node>\n  <Text style=\"heading\"/>\n</Node>", "ui/broken.xml:2: unknown style \"heading\""},
        {"<Node>\n  <Image sprite=\"common/missing\"/>\n</Node>", "ui/broken.xml:2: sprite: unknown sprite"},
        {"<Node>\n  <Button onClick=\"Open\"/>\n</Node>", "ui/broken.xml:2: unknown operation \"Open\""},
        {"<Node class=\"OneButtonBox\">\n  <Image name=\"bk\"/>\n</Node>",
         "ui/broken.xml:1: field m_Content of OneButtonBox is not linked"},
        {"<Node class=\"Nobody\"/>", "ui/broken.xml:1: unknown class \"Nobody\""},
        {"<Node>\n  <Image size=\"wide\"/>\n</Node>", "ui/broken.xml:2: size: \"wide\" is not one or two numbers"},
        {"<Node>\n  <Image>\n</Node>", "ui/broken.xml:3: not well-formed XML"},
    };
    for (const Case& c : cases) EXPECT_THAT(ProblemsOf(c.xml), HasSubstr(c.fault)) << c.xml;
}

TEST_F(TemplatesTest, TheLintSeesEveryFaultOfATemplate) {
    assets.AddText("ui/pages/Bad", "<Node>\n  <Nothing/>\n  <Image colour=\"red\"/>\n</Node>");
    const auto problems = templates.Check("ui/pages/Bad");
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_TRUE(templates.Check("ui/pages/OneButtonBox").empty());
}

}  // namespace
