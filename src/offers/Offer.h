#pragma once

#include "engine/Event.h"
#include "offers/RewardType.h"

namespace harbour {

class GameController;
class OfferDialog;

// One reward offer: it owns when it is announced, the opening of its dialog and its grant. The
// reward manager keeps the offers and asks each in turn.
class Offer {
public:
    explicit Offer(RewardType type) : type_(type) {}
    virtual ~Offer() = default;
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;

    RewardType type() const { return type_; }
    virtual OfferDialog* dialog() const = 0;
    // When the scene starts: takes its configuration and hands it to the dialog.
    virtual void Start(GameController& controller) = 0;
    // Each frame outside the tutorial; an offer that becomes available raises `announce`.
    virtual void Update(float now, engine::Event<RewardType>& announce);
    // Whether it opens by itself once the scene has started.
    virtual bool OpensAtStart() const { return false; }
    // Whether it is announced and not yet granted.
    virtual bool announced() const { return false; }
    // Shows the dialog and prepares it.
    virtual void Open() = 0;
    // Pays the offer from its shown dialog and re-arms it; `now` is engine time.
    virtual void Grant(float now) = 0;
    // Whether a grant would pay anything now (a limited offer may have none left for the day).
    virtual bool Grantable() const { return true; }
    // Whether its dialog is shown.
    bool IsOpen() const;

protected:
    // Makes the dialog's object active.
    void Show() const;

private:
    RewardType type_;
};

// An offer announced on an engine-time timer: waiting until its own test passes and its re-arm
// time is past, then announced until it is granted, which re-arms it.
class TimedOffer : public Offer {
public:
    using Offer::Offer;

    // Engine time before which it is not announced again.
    float nextShowTime = 0.0f;
    // True while announced and not yet granted.
    bool isShow = false;

    void Update(float now, engine::Event<RewardType>& announce) final;
    bool announced() const final { return isShow; }
    void Grant(float now) final;

protected:
    // Its own test besides the re-arm time.
    virtual bool CanAppear(float now) const = 0;
    // Pays it from the dialog.
    virtual void GetReward() = 0;
    // The re-arm time of a grant at `now`.
    virtual float NextShowTime(float now) const = 0;
};

// An offer on `Base` (Offer or TimedOffer) whose dialog is a `Dialog`.
template <class Dialog, class Base>
class OfferOf : public Base {
public:
    OfferOf(RewardType type, Dialog& dialog) : Base(type), dialog_(dialog) {}

    OfferDialog* dialog() const override { return &dialog_; }

protected:
    Dialog& dialog_;
};

}  // namespace harbour
