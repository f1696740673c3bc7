#pragma once

struct eLogPage;

/// "Select logged parameters": the channels of all the page's slots.
void selectLoggedParameters(eLogPage& page);

/// "Conditional log": the window of engine speed, throttle and pressure inside which frames are recorded.
void editLogCondition();
