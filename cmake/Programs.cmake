# The game and the playtest driver.
