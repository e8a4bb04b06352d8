"""From the nodes of a source to those of a layout file."""
