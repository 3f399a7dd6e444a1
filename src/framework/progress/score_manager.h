#pragma once

namespace Ferrobin {
class IEventManager;
class ISaveSystem;
}  // namespace Ferrobin

namespace Ferrobin::Framework {

/// The current score and the saved high score. Every change is announced on the event bus.
class IScoreManager {
public:
    virtual ~IScoreManager() = default;

    virtual int HighScore() const = 0;
    virtual int CurrentScore() const = 0;
    /// Loads the high score, so call it before changing the score.
    virtual void Init(int startScore) = 0;
    virtual void IncreaseScore(int score) = 0;
    virtual void DecreaseCurrentScore(int score) = 0;
    virtual void SetCurrentScore(int score) = 0;
};

class ScoreManager : public IScoreManager {
public:
    ScoreManager(IEventManager& events, ISaveSystem& save) : eventManager(events), saveSystem(save) {}

    int HighScore() const override { return highScore; }
    int CurrentScore() const override { return _currentScore; }
    void Init(int startScore) override;
    void IncreaseScore(int score) override;
    void DecreaseCurrentScore(int score) override;
    void SetCurrentScore(int score) override;

private:
    void SetHighScore(int score);

    IEventManager& eventManager;
    ISaveSystem& saveSystem;
    int highScore = 0;
    int _currentScore = 0;
};

}  // namespace Ferrobin::Framework
