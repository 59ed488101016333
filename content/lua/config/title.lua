config.title = { ui = { path = "title.json" } }
