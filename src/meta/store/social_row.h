#pragma once

#include "meta/store/store_row.h"

namespace pennaro {

struct SocialOffer;

/// The row of the social offer that it is named after. It opens its page or the share sheet on every tap, paid or not.
class SocialRow : public StoreRow {
public:
    explicit SocialRow(Binding& binding);

    /// Pays for the page, if it was opened from this row.
    void FollowPrize();

protected:
    void OnShown() override { ShowOffer(); }

private:
    void ShowOffer() const;
    void OpenPage();
    void OpenShareSheet();
    void PayOnce() const;

    const SocialOffer& offer;
    Handle<Node> reward = Widget("reward");
    Handle<Node> paidMark = Widget("paid");
    bool wasPageOpened = false;
};

} // namespace pennaro
