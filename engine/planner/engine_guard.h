#pragma once
// Hooks a started engine into the application's guard: failures that escape a
// handler go to errors.log, and SIGTERM/SIGINT become a close request that is
// safe whatever window is open.
class BranvelApp;
class GuardedApplication;

// The log area of a failure that escaped a handler.
extern const char* const UNEXPECTED_ERROR_AREA;

void guard_engine(GuardedApplication& application, BranvelApp* app);

// The close request of a logout, a shutdown or Ctrl+C: boxes and dialogs are
// closed, then the close sequence runs once. During a refused start it only
// closes the refusal box, after which the engine ends as it would have.
void request_engine_close(BranvelApp* app);
