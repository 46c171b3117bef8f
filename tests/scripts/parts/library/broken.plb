PLXCADTMP4
not a part