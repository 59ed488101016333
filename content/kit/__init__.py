"""Everything a content module needs: `from kit import *`. See docs/content.md."""
