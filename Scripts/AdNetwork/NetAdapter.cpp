/*
 * Raises the request flag before passing the call on, so that whatever the call triggers at once
 * finds it set.
 */
#include "Scripts/AdNetwork/NetAdapter.h"

#include "Scripts/AdNetwork/AdsManager.h"

void NetAdapter::ShowRewarded() {
    isAd = true;
    adsManager->ShowRewarded();
}
