#pragma once
// The views' tests make their main screens themselves (Start), some more than
// one over the same library.

#include "support/BrowserFixture.h"

class ViewsFixture : public BrowserFixture {};
