#pragma once

class StandInService;

/// Fills the service with a few hundred invented accounts around the user. Whenever the user's followers are read from
/// their first page again, some people have come, left, been renamed or vanished.
void populate(StandInService& service);
