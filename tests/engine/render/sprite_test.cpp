/*
 * Renders sprites from inline SVG and from stored assets, then checks the size and pixels of the
 * textures they hand out and how long those textures live. Sharing is judged by pointer identity,
 * release by weak pointers that hold nothing alive. The last test sends a rendered bitmap through
 * PNG and back, then feeds the decoder input it must turn down.
 */
#include "engine/render/sprite.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/failures.h"
#include "engine/render/image_codec.h"

namespace {

Sprite Fade() {
    return Sprite::FromSvg(R"svg(<svg stroke-width="9" viewBox="0 0 101 67" data-border="1 2 3 4">
        <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <rect width="101" height="67" fill="url(#g)"/></svg>)svg");
}

TEST(Sprite, AnSvgFillsItsRasterAtAnyScaleAndKeepsItsGradient) {
    const Sprite sprite = Fade();
    EXPECT_EQ(sprite.Size(), Vec2(101, 67));
    EXPECT_EQ(sprite.Border(), (SpriteBorder{1, 2, 3, 4}));
    // The width is 101 * 2.7 = 272.7, so the raster must round up to at least 273 pixels.
    const auto texture = sprite.TextureAt(2.7f);
    EXPECT_GE(texture->Width(), 101 * 2.7f);
    EXPECT_TRUE(texture->IsOpaque());
    // The gradient runs from black at the top to white at the bottom, so the middle row is about
    // 0.5.
    EXPECT_NEAR(texture->Pixels().At(9, texture->Height() / 2).r, 0.5f, 0.03f);
}

TEST(Sprite, APulseReusesOneRaster) {
    const Sprite sprite = Fade();
    sprite.TextureAt(1);
    // Holding the pointers keeps each raster alive, so a freed address can't be reused and hide a
    // second one.
    std::set<std::shared_ptr<Texture>> used;
    for (float scale = 0.6f; scale < 1.1f; scale += 0.01f) used.insert(sprite.TextureAt(scale));
    EXPECT_EQ(used.size(), 1u);
}

TEST(Sprite, OnlyLargeRastersThatHaveGoneUnusedAreReleased) {
    const Sprite shown = Sprite::Load("art/ui/disc");
    const Sprite hidden = Sprite::Load("art/ui/glow");
    const std::weak_ptr<Texture> shownLarge = shown.TextureAt(4);
    const std::weak_ptr<Texture> hiddenLarge = hidden.TextureAt(8);
    const std::weak_ptr<Texture> hiddenSmall = hidden.TextureAt(1);
    for (int level = 0; level < 5; ++level) {
        Sprite::ReleaseUnused();
        // Asking again in each round is what marks this raster as used; the one at scale 8 is left
        // alone and expires.
        shown.TextureAt(4);
    }
    EXPECT_TRUE(hiddenLarge.expired());
    EXPECT_FALSE(shownLarge.expired() || hiddenSmall.expired());
}

TEST(Sprite, AMissingAssetIsFatal) {
    EXPECT_THROW(Sprite::Load("art/no_such_picture"), FatalError);
}

TEST(Sprite, ALargePictureThatIsNotWaitedForStartsAsADraft) {
    const Sprite sprite =
        Sprite::FromSvg(R"(<svg width="800" height="800"><rect width="800" height="800"/></svg>)");
    EXPECT_LT(sprite.TextureAt(1, Sprite::Wait::No)->Width(), 400);
    while (sprite.TextureAt(1, Sprite::Wait::No)->Width() != 800) std::this_thread::yield();
    sprite.TextureAt(2, Sprite::Wait::No);
    // The default call must deliver the full 800 * 2 pixels, even right after a call that accepted
    // a draft.
    EXPECT_EQ(sprite.TextureAt(2)->Width(), 1600);
}

TEST(Texture, DecodesPicturesAndRefusesAnythingElse) {
    const Bitmap pixels = Fade().TextureAt(1)->Pixels();
    const std::string png = ImageCodec::EncodePng(pixels);
    EXPECT_EQ(Texture::Decode(png)->Pixels().bytes, pixels.bytes);
    for (const std::string& bytes : {std::string(), std::string("<html>"), std::string("\xff\xd8\xff"),
                                     png.substr(0, png.size() / 2), ImageCodec::EncodePng(Bitmap(5000, 1))}) {
        EXPECT_EQ(Texture::Decode(bytes), nullptr);
    }
}

}  // namespace
