/*
 * Declares RecordingPanel a test component based on UIPopupPanel.
 */
#include "support/TestComponent.h"
#include "tests/uiframework/FrameworkFixture.h"

WHISK_TEST_COMPONENT(RecordingPanel, UIPopupPanel);
