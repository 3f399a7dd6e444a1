#include "services/secrets.h"

#include <gtest/gtest.h>

TEST(MaskSecrets, HidesTokensInSoundAndDamagedTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"accesstoken":"a\"b","nickname":"token"}#true)",
         R"({"accesstoken":"***","nickname":"token"}#true)"},
        {R"({"apiToken" : "a", "accessToken":123})", R"({"apiToken" : "***", "accessToken":***})"},
        {R"({"apiToken":"cut of\)", R"({"apiToken":"***)"},
        {R"({"data":"{\"apiToken\":\"a\"}"})", R"({"data":"{\"apiToken\":\"***"})"},
        {"http://host/me?access_token=a&size=2", "http://host/me?access_token=***&size=2"},
        {"token:", "token:"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}
