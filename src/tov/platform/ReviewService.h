// The platform's in-app review flow, as the store build's helper uses it:
// each rating request makes a new review client, which asks for a review
// ticket and then launches the flow with it. The platform decides whether
// the dialog really shows; the game learns nothing of the player's answer.
// The desktop has none (AbsentReviewService): every request fails at once.
#pragma once
#include <memory>
#include <string>

#include "tov/platform/NotAvailableLog.h"
#include "tov/platform/PlatformOperation.h"

namespace TovFramework {

// The platform's permission to show the review flow once.
struct ReviewInfo {
    std::string ticket;
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual std::shared_ptr<PlatformOperation<ReviewInfo>> RequestReviewFlow() = 0;
    // Finishes (with true) when the flow has ended, however the player answered.
    virtual std::shared_ptr<PlatformOperation<bool>> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    // A new review client.
    virtual std::shared_ptr<IReviewManager> NewManager() = 0;
};

class AbsentReviewService final : public IReviewService {
public:
    static constexpr const char* Unavailable = "in-app review is not available";
    std::shared_ptr<IReviewManager> NewManager() override;

private:
    std::shared_ptr<NotAvailableLog> log = std::make_shared<NotAvailableLog>("Review service");
};

}  // namespace TovFramework
