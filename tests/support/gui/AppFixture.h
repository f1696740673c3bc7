#pragma once

#include "support/gui/AppDriver.h"
#include "support/gui/ProjectTree.h"
#include "support/gui/WindowFixture.h"

/// The fixture for scenarios on the whole program.
///
///     startConnected();
///     user.willAnswer(eAnswer::Yes);
///     choose(eCommandId::RestoreDefaults);
///     EXPECT_TRUE(ecuHoldsProject());
class eAppFixture : public eWindowFixture, protected eAppDriver {};
