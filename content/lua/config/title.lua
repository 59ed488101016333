-- The title screen.
config.title = { ui = { path = "title.json" } }
