// Actions: changes to a node spread over time. The action manager steps them every frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    // Begins (or begins again) on the target. Composite actions start their parts as time reaches them.
    virtual void start(Node* target);
    // Ends the action where it is; the manager forgets it.
    virtual void stop();
    // Advances by `seconds` of scaled frame time.
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action of known duration. Its whole effect is update(progress) for progress from 0 to 1, which lets eases,
// sequences and repeats drive it. An instant action has duration 0 and takes update(1) on its first step.
class FiniteAction : public Action {
public:
    explicit FiniteAction(float duration) : duration_(duration) {}

    void start(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return elapsed_ >= duration_ && stepped_; }
    virtual void update(float progress) = 0;

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }

private:
    float duration_;
    float elapsed_ = 0;
    bool stepped_ = false;
};

// Does its parts one after another. Time left over by one part goes to the next.
class Sequence : public FiniteAction {
public:
    explicit Sequence(std::vector<Ref<FiniteAction>> parts);
    void start(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<Ref<FiniteAction>> parts_;
    std::vector<float> ends_;  // seconds from the sequence's start
    std::size_t started_ = 0;  // parts begun
    std::size_t finished_ = 0;
};

// Does its parts at once; lasts as long as the longest.
class Spawn : public FiniteAction {
public:
    explicit Spawn(std::vector<Ref<FiniteAction>> parts);
    void start(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<Ref<FiniteAction>> parts_;
};

class Repeat : public FiniteAction {
public:
    Repeat(FiniteAction* inner, int times);
    void start(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Ref<FiniteAction> inner_;
    int times_;
    int completed_ = 0;
};

// Never done; stop it, or stop the node's actions.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteAction* inner) : inner_(inner) {}
    void start(Node* target) override;
    void stop() override;
    void step(float seconds) override;
    bool isDone() const override { return false; }

private:
    Ref<FiniteAction> inner_;
};

// Reshapes the progress of the inner action by a curve from [0, 1] to about [0, 1].
class Ease : public FiniteAction {
public:
    using Curve = std::function<float(float)>;
    Ease(FiniteAction* inner, Curve curve);
    void start(Node* target) override;
    void stop() override;
    void update(float progress) override;

    static Curve in(float rate);
    static Curve out(float rate);
    static Curve inOut(float rate);
    static Curve sineIn();
    static Curve sineOut();
    static Curve sineInOut();
    static Curve exponentialIn();
    static Curve exponentialOut();
    static Curve backIn();
    static Curve backOut();
    static Curve bounceOut();
    static Curve elasticOut(float period = 0.3f);

private:
    Ref<FiniteAction> inner_;
    Curve curve_;
};

}  // namespace engine
