#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/TemplateClasses.h"

namespace PELQ {
namespace {

using ::testing::IsEmpty;

class TemplatesTest : public test::ScreenFixture {};

// With the screens' classes known, every template of the interface and the screens loads; the lint loads the rest.
TEST_F(TemplatesTest, EveryTemplateLoadsWithoutFaults) {
    const std::filesystem::path folder = base::AssetFolder() / "ui";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "styles") continue;
        const std::string path =
            std::filesystem::relative(entry.path(), base::AssetFolder()).replace_extension().string();
        if (!test::RootClassIsKnown(entry.path())) continue;
        EXPECT_THAT(templates->Check(path), IsEmpty()) << path;
        ++checked;
    }
    EXPECT_GE(checked, 11);
}

}  // namespace
}  // namespace PELQ
