/*
 * Declares the call that adds the scope to the program.
 */
#pragma once

void installScopeFeature();
