#pragma once

/// Fills the tables and hooks through which the lower floors reach the features. Once, before the launch.
void wireGame();
