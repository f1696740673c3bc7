#pragma once

/// "General options": applies and saves what the user confirms, and offers the restart that some of it takes.
void showOptionsDialog();
