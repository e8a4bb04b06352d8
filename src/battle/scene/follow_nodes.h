#pragma once

/// Puts every follower on the centre of what it follows, turned and scaled like it, and forgets those that are gone.
void moveFollowNodes();
