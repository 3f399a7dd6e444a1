#include "engine/render/sprite.h"

#include <future>
#include <map>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/platform/assets.h"
#include "engine/render/svg_document.h"

namespace {

// A raster is reused while it is stretched or shrunk by no more than this, so that a pulse or a pop-in
// does not rasterise on every frame.
constexpr float MaxStretch = 1.13f;
constexpr float MaxShrink = 2.05f;

constexpr float SmallestSide = 16;
constexpr float LargestSide = 2560;
/// So many pixels take under a millisecond to rasterise.
constexpr float QuickArea = 30'000;
/// Calls of `ReleaseUnused` that an unused raster outlasts, so that a restart or two costs nothing.
constexpr int RoundsKept = 3;

/// Rasters come in steps of half an octave, one of them the size that the picture was drawn at.
float StepAbove(float scale) {
    constexpr float Slack = 0.1f;
    return std::exp2(std::ceil(2 * std::log2(scale) - Slack) / 2);
}

}  // namespace

struct Sprite::Source {
    std::string name;
    std::optional<SvgDocument> svg;
    /// By scale.
    std::map<float, std::shared_ptr<Texture>> rasters;
    /// The one raster that is being made in the background, and its scale.
    std::future<Bitmap> coming;
    float comingScale = 0;
    int roundsUnused = 0;

    void Collect(Wait wait);
    const std::shared_ptr<Texture>& Raster(float scale);
    const std::shared_ptr<Texture>& RasterSoon(float scale);
};

void Sprite::Source::Collect(Wait wait) {
    if (!coming.valid()) return;
    if (wait == Wait::No && coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    rasters[comingScale] = std::make_shared<Texture>(coming.get());
}

const std::shared_ptr<Texture>& Sprite::Source::Raster(float scale) {
    return rasters[scale] = std::make_shared<Texture>(svg->Rasterize(scale));
}

/// Until the raster has come, the nearest one serves, or a quick draft if that is finer.
const std::shared_ptr<Texture>& Sprite::Source::RasterSoon(float scale) {
    const float quick = StepAbove(std::sqrt(QuickArea / 2 / (svg->Size().x * svg->Size().y)));
    if (scale <= quick) return Raster(scale);
    if (!coming.valid()) {
        coming =
            std::async(std::launch::async, [document = *svg, scale] { return document.Rasterize(scale); });
        comingScale = scale;
    }
    if (const auto finer = rasters.lower_bound(scale); finer != rasters.end()) return finer->second;
    return rasters.empty() || rasters.rbegin()->first < quick ? Raster(quick) : rasters.rbegin()->second;
}

std::map<std::string, Sprite, std::less<>>& Sprite::Loaded() {
    static std::map<std::string, Sprite, std::less<>> loaded;
    return loaded;
}

Sprite Sprite::Load(std::string_view name) {
    auto& loaded = Loaded();
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const std::string stem(name);
    Sprite sprite = Assets::Exists(stem + ".png") ? Sprite(Texture::Decode(Assets::Read(stem + ".png")))
                                                  : FromSvg(Assets::Read(stem + ".svg"));
    if (!sprite) throw FatalError(Format("The picture \"{0}\" is damaged. Restore the assets folder.", name));
    if (!sprite._source) sprite._source = std::make_shared<Source>();
    sprite._source->name = stem;
    return loaded[stem] = sprite;
}

bool Sprite::Exists(std::string_view name) {
    return Assets::Exists(std::string(name) + ".svg") || Assets::Exists(std::string(name) + ".png");
}

Sprite Sprite::FromSvg(std::string svg) {
    Sprite sprite;
    if (auto document = SvgDocument::Parse(std::move(svg))) {
        sprite._source = std::make_shared<Source>(Source{.svg = std::move(document)});
    }
    return sprite;
}

const std::string& Sprite::Name() const {
    static const std::string unnamed;
    return _source ? _source->name : unnamed;
}

Vec2 Sprite::Size() const {
    if (_texture) return {_texture->Width(), _texture->Height()};
    return _source ? _source->svg->Size() : Vec2(0);
}

SpriteBorder Sprite::Border() const {
    return _source && _source->svg ? _source->svg->Border() : SpriteBorder();
}

void Sprite::ReleaseUnused() {
    for (const auto& [name, sprite] : Loaded()) {
        Source& source = *sprite._source;
        if (++source.roundsUnused <= RoundsKept) continue;
        std::erase_if(source.rasters, [](const auto& raster) { return !raster.second->FitsAtlas(); });
    }
}

std::shared_ptr<Texture> Sprite::TextureAt(float scale, Wait wait) const {
    if (_texture || !_source) return _texture;
    const float side = std::max(Size().x, Size().y);
    scale = std::clamp(std::isfinite(scale) ? scale : 1, SmallestSide / side, LargestSide / side);

    _source->roundsUnused = 0;
    _source->Collect(wait);
    const auto& rasters = _source->rasters;
    const float step = std::min(StepAbove(scale), LargestSide / side);
    if (const auto ideal = rasters.find(step); ideal != rasters.end()) return ideal->second;
    const auto near = rasters.lower_bound(scale / MaxStretch);
    if (near != rasters.end() && near->first <= scale * MaxShrink) return near->second;
    return wait == Wait::Yes ? _source->Raster(step) : _source->RasterSoon(step);
}
