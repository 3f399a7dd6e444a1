#pragma once

#include "engine/ui/graphic.h"

class VideoPlayer;

/// Shows a player's picture, whole and undistorted, with its rim drawn out to the edges of the rectangle.
/// Until there is a picture it shows `placeholder`.
class VideoImage : public Graphic {
public:
    Ref<VideoPlayer> player;
    Color placeholder = Colors::Black;

    void OnPopulateMesh(UiMesh& mesh) const override;
};
