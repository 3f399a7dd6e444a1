#pragma once

#include <filesystem>

#include "engine/engine.h"

/// An empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The engine without the game.
class BareEngine {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    void RunFrame() { _engine.RunFrame(FrameSeconds); }

private:
    ScratchFolder _dataFolder;
    Engine _engine{{.dataFolder = _dataFolder.Path(), .scripted = true}};
};
