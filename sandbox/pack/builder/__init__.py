"""Turns terse YAML into the files that the game reads."""
