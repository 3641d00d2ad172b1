# Run as a test where a tool of the end-to-end report checks is missing:
# fails with the reason given in MESSAGE.
message(FATAL_ERROR "${MESSAGE}")
