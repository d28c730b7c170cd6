// The start-up check of the policy in force: what it must find, and that the names it asks
// about reach the coders that run programs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/picture/MagickPolicy.h"

namespace scalindo {
namespace {

// The program's own rules, with one grant more.
struct Grant {
    PolicyDomain domain;
    PolicyRights rights;
    std::string name;
};

RightsQuery ProgramRulesAnd(const Grant& extra) {
    return [extra](PolicyDomain domain, PolicyRights rights, const std::string& name) {
        if (domain == extra.domain && rights == extra.rights && name == extra.name) {
            return true;
        }
        const auto& both = PictureCoderNames();
        const auto& read = ReadOnlyCoderNames();
        return domain == CoderPolicyDomain &&
               (std::find(both.begin(), both.end(), name) != both.end() ||
                (rights == ReadPolicyRights &&
                 std::find(read.begin(), read.end(), name) != read.end()));
    };
}

TEST(PolicyRights, EveryLoosenedRuleIsFound) {
    const RightsNames names = {{"PNG", "JPEG", "XC", "MPG", "PDF", "MSL"},
                               {"mpeg:decode", "ps:alpha"}};
    const struct {
        Grant extra;
        std::string named;  // "" when the policy is the program's
    } cases[] = {
        {{CoderPolicyDomain, ReadPolicyRights, "PNG"}, ""},
        {{CoderPolicyDomain, WritePolicyRights, "JPEG"}, ""},
        {{CoderPolicyDomain, ReadPolicyRights, "XC"}, ""},
        {{CoderPolicyDomain, WritePolicyRights, "XC"}, "the coder \"XC\" to write"},
        {{CoderPolicyDomain, WritePolicyRights, "MPG"}, "the coder \"MPG\" to write"},
        {{CoderPolicyDomain, ReadPolicyRights, "PDF"}, "the coder \"PDF\" to read"},
        {{CoderPolicyDomain, ReadPolicyRights, "MSL"}, "the coder \"MSL\" to read"},
        {{DelegatePolicyDomain, ExecutePolicyRights, "ps:alpha"},
         "the outside program for \"ps:alpha\" to run"},
        {{PathPolicyDomain, ReadPolicyRights, "@arguments.txt"}, "\"@file\" arguments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra.name);
        const Status status = CheckProgramRights(ProgramRulesAnd(c.extra), names);
        EXPECT_EQ(status.ok(), c.named.empty()) << status.message();
        if (!c.named.empty()) {
            EXPECT_NE(status.message().find(c.named), std::string::npos) << status.message();
            EXPECT_NE(status.message().find("ImageMagick's security policy allows "),
                      std::string::npos);
        }
    }
}

// The names come from ImageMagick's own coder modules and delegates, so that a rule naming
// one coder or one outside program is found; the policy in force (the program's) refuses them.
TEST(PolicyRights, NamesReachEveryModuleAndDelegateAndThePolicyInForceRefusesThem) {
    const RightsNames names = NamesToCheck();
    for (const char* coder : {"MPEG", "PDF", "PS", "SVG", "MSL", "MVG", "URL", "TXT"}) {
        EXPECT_NE(std::find(names.coders.begin(), names.coders.end(), coder), names.coders.end())
            << coder;
    }
    for (const char* delegate : {"video:decode", "eps", "ps"}) {
        EXPECT_NE(std::find(names.delegates.begin(), names.delegates.end(), delegate),
                  names.delegates.end())
            << delegate;
    }
    EXPECT_GT(names.coders.size(), 100u);
    const Status status = CheckProgramRights(ImageMagickAllows, names);
    EXPECT_TRUE(status.ok()) << status.message();
}

}  // namespace
}  // namespace scalindo
