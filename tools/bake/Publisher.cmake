# The legal texts, which the server hands out.
contrail_bake_folder(server/raw)
