/*
 * Feeds faulty casts to MakePuppets and compares the whole error message, which must name the
 * model and the wrong part or colour.
 */
#include "tools/puppets/puppets.h"

#include <gmock/gmock.h>

#include "foundation/files/files.h"
#include "tests/support/paths.h"

namespace vesk {
namespace {

TEST(Puppets, AMistakeInTheCastIsReportedWithItsModel) {
    const test::TemporaryDirectory folder;
    // Works on a copy, as cast.json is overwritten for each case.
    std::filesystem::copy(VESK_PUPPETS, folder.Path());
    // Each case has one fault: an unknown part, an unknown colour name, and a known name whose
    // value is too short.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"parts": "noble top-hat", "colours": {}})", "某人: the puppets have no part top-hat"},
        {R"({"parts": "noble robe", "colours": {"mian": "#102030"}})", "某人: the puppets have no colour mian"},
        {R"({"parts": "noble robe", "colours": {"main": "#12"}})", "某人: the puppets have no colour main"},
    };
    for (const auto& [model, message] : cases) {
        WriteFileAtomically(folder / "cast.json", R"({"系列": {"某人": )" + model + "}}");
        EXPECT_THAT([&] { MakePuppets(folder.Path()); }, testing::ThrowsMessage<std::runtime_error>(message));
    }
}

}  // namespace
}  // namespace vesk
