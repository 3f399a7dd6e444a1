/*
 * Compares digests with known values and takes Base64 texts there and back.
 */
#include "engine/platform/digest.h"

#include <gtest/gtest.h>

namespace {

TEST(DigestTest, AgreesWithMd5sumAndSha256sum) {
    EXPECT_EQ(Digest::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DigestTest, Base64PadsAndRefusesWhatItWouldNotWrite) {
    // The lengths cover each remainder by three, which decides whether two, one or no "=" follow.
    // Zero bytes must count as content, so they come in a string of stated length.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"元", "5YWD"}, {std::string(2, '\0'), "AAA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Z=g=", "====", "{\"a\"", "    Zg=="})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
