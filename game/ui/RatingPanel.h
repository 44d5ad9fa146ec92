#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/ReviewClient.h"

// The rating prompt over the home screen, opened once per installation: one to five stars; a rating
// above the fourth star (or none chosen, which counts as the fifth) asks the store for its review flow,
// then the prompt closes. After the first close or rating the prompt takes no more input until it is
// shown again, so neither the close action nor a review runs twice.
class RatingPanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;
    using PanelBase::Show;

    // From the first star.
    std::vector<engine::Ref<engine::Button>> _btnArray;
    std::vector<engine::Ref<engine::Image>> _imgArray;
    std::string _goldStar;
    std::string _silverStar;
    engine::Ref<engine::Button> _btnRate;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::RectTransform> _panel;
    std::string _androidId;
    std::string _iosId;
    engine::Ref<ReviewClient> _reviewClient;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    // onClose (may be empty) runs when the prompt hides.
    void Show(std::function<void()> onClose);
    // Only while showing: the close action, the hide, the home screen's native slot and the medium
    // rectangle.
    void Hide() override;

    void OnChooseStar(int star);
    void RateForUs(int rateCount);
    int RateCount() const { return _rateCount; }

private:
    engine::Routine FillStars();
    engine::Routine Rate(int rating);
    void OnClickStar(int index);
    void OnClickRate();
    void OnClickClose();

    int _rateCount = 5;
    std::function<void()> _onClose;
    // Set by the first close or rating of a showing.
    bool _answered = false;
    // Set by the first hide of a showing.
    bool _closed = false;
};
