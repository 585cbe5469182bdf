/*
 * Answers the desktop's review calls: a manager notes each call in the log it shares with its
 * service, then hands back an operation that has already failed with the Unavailable text, so no
 * flow begins.
 */
#include "tov/platform/ReviewService.h"

#include <utility>

namespace TovFramework {

namespace {

class AbsentReviewManager final : public IReviewManager {
public:
    explicit AbsentReviewManager(std::shared_ptr<NotAvailableLog> log) : log(std::move(log)) {}

    std::shared_ptr<PlatformOperation<ReviewInfo>> RequestReviewFlow() override {
        log->Note("RequestReviewFlow");
        auto operation = std::make_shared<PlatformOperation<ReviewInfo>>();
        operation->Fail(AbsentReviewService::Unavailable);
        return operation;
    }
    std::shared_ptr<PlatformOperation<bool>> LaunchReviewFlow(const ReviewInfo&) override {
        log->Note("LaunchReviewFlow");
        auto operation = std::make_shared<PlatformOperation<bool>>();
        operation->Fail(AbsentReviewService::Unavailable);
        return operation;
    }

private:
    std::shared_ptr<NotAvailableLog> log;
};

}  // namespace

std::shared_ptr<IReviewManager> AbsentReviewService::NewManager() {
    // The manager takes shared ownership of the log, so it can outlive the service that made it.
    return std::make_shared<AbsentReviewManager>(log);
}

}  // namespace TovFramework
