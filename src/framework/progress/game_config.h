/*
 * Supplies the flow's score step: the points `GenericGameManager::Tick` adds whenever progress has
 * grown by its fixed gap.
 */
#pragma once

namespace Ferrobin::Framework {

class IGenericGameConfig {
public:
    virtual ~IGenericGameConfig() = default;

    virtual int ScorePerProgressUpdate() const = 0;
};

class GenericGameConfig : public IGenericGameConfig {
public:
    int scorePerProgressUpdate = 0;

    int ScorePerProgressUpdate() const override { return scorePerProgressUpdate; }
};

}  // namespace Ferrobin::Framework
