#pragma once
// The action of the host's QUORVEL menu button: reads the configuration and
// the tables afresh and runs the main dialog. Both arguments are those
// given at registration and are not used; the result is always 0.
int OnQuorvelButton(void* data, int value);
