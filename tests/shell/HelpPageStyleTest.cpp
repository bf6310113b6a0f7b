// Every help page in the one house style: the style sheet, the title band with the page's heading,
// the trail back to the contents, and a window title naming the help.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(HelpPageStyle, EveryPageHasTheStyleSheetTheTitleBandAndTheTrail)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    const fs::path help = fs::path(source ? source : ".") / "assets" / "help";
    ASSERT_TRUE(fs::is_directory(help)) << help;
    const std::regex band(R"re(<header>\s*<h1>[^<]+</h1>)re");
    const std::regex title(R"re(<title>[^<]*Zelbo Card Games Help</title>)re");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(help)) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = entry.path().filename().string();
        EXPECT_NE(page.find("<link rel=\"stylesheet\" href=\"style.css\">"), std::string::npos) << name;
        EXPECT_TRUE(std::regex_search(page, band)) << name;
        EXPECT_TRUE(std::regex_search(page, title)) << name;
        if (name != "index.html") {
            EXPECT_NE(page.find("<nav class=\"crumbs\"><a href=\"index.html\">"), std::string::npos) << name;
        }
    }
    EXPECT_GE(pages, 21);
}

}  // namespace
