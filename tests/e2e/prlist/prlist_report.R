# PRLIST's listing written out in R from the layout rules (column widths,
# labels, the heading fit, pagination), with the values of the fixture table
# rounded to single precision and printed by sprintf with half-away rounding.
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

default_codes <- list(double_on = "\x0e", double_off = "\x14", compress_on = "\x0f", compress_off = "\x12",
              form_feed = "\x0c")

# Display formats of the table's variables: type, left, right (numeric) or width (text).
read_formats <- function(path) {
  lines <- readLines(path)
  lines <- lines[grepl("^\\s*var\\s", lines)]
  lapply(strsplit(trimws(lines), "\\s+"), function(w) {
    if (w[2] == "N") {
      lr <- as.integer(strsplit(w[3], ".", fixed = TRUE)[[1]])
      list(type = "N", left = lr[1], right = lr[2])
    } else {
      list(type = "T", width = as.integer(strsplit(w[3], ":", fixed = TRUE)[[1]][1]))
    }
  })
}

column <- function(v, f, left_justify) {
  d <- nchar(as.character(v))
  if (f$type == "N") {
    extra <- if (f$right == 0) 1 else 2
    if (f$right == 0 && f$left < 2 && v > 9) extra <- 2
    t <- f$left + f$right + extra
    list(v = v, text = FALSE, fmt = paste0(strrep(" ", max(d - t, 0)), " %", t - 1, ".", f$right, "f"),
         width = max(t, d))
  } else {
    w <- f$width + (if (f$width < 2 && v > 9) 1 else 0)
    list(v = v, text = TRUE, w = w, left = left_justify, width = w + 1)
  }
}

# Returns list(text, warned, cut).
prlist_report <- function(dir, vars, first, last, left_justify = FALSE, descriptions = FALSE,
                          pagination = FALSE, max_width = 132, selected = NULL,
                          codes = default_codes) {
  tab <- read_tab(file.path(dir, "data.tab"))
  fmts <- read_formats(file.path(dir, "data.tab"))
  h2 <- " NO."; cols <- list(); wide <- FALSE; cut <- FALSE
  for (v in vars) {
    col <- column(v, fmts[[v]], left_justify)
    label <- formatC(v, width = col$width)
    if (nchar(h2) + nchar(label) > 80) {
      wide <- TRUE
      if (nchar(h2) + nchar(label) > max_width) { cut <- TRUE; break }
    }
    h2 <- paste0(h2, label); cols[[length(cols) + 1]] <- col
  }
  name <- "DATA"
  out <- c(sprintf("\nData file : %s%s%s\n", codes$double_on, name, codes$double_off),
           sprintf("Title : %s\n\n", tab$title), "Function : PRLIST\n",
           sprintf("Data case no. %d to %d\n\n", first, last))
  if (descriptions) {
    out <- c(out, "List Of Variables\n", "------------------------------\n", "Var Type    Name / Description\n")
    for (col in cols) {
      type <- if (col$text) sprintf(" TEXT%3d", fmts[[col$v]]$width) else " NUMERIC"
      out <- c(out, sprintf("%3d%s %s\n", col$v, type, tab$vars[[col$v]]$desc))
    }
    out <- c(out, "\n")
  }
  if (wide) out <- c(out, codes$compress_on)
  rule <- paste0(strrep("-", nchar(h2)), "\n")
  headings <- c("CASE \n", paste0(h2, "\n"), rule)
  page_head <- c(codes$form_feed, sprintf("\nData file : %s\n", name), sprintf("Title : %s\n\n", tab$title))
  count <- 0
  if (descriptions && pagination) { out <- c(out, page_head); count <- 4 } else if (pagination) count <- 7
  out <- c(out, headings); count <- count + 3
  for (c in first:last) {
    if (!is.null(selected) && !(c %in% selected)) next
    if (pagination) {
      count <- count + 1
      if (count >= 60) { out <- c(out, page_head, headings); count <- 8 }
    }
    line <- sprintf(" %3d", c)
    for (col in cols) {
      x <- tab$cols[[col$v]][c]
      if (col$text) {
        x <- if (x == ".") "" else x
        x <- substr(x, 1, col$w)
        pad <- strrep(" ", col$w - nchar(x))
        line <- paste0(line, " ", if (col$left) paste0(x, pad) else paste0(pad, x))
      } else if (is.na(x)) {
        line <- paste0(line, strrep(" ", nchar(sprintf(col$fmt, 0))))
      } else {
        line <- paste0(line, hsprintf(col$fmt, x))
      }
    }
    out <- c(out, line, "\n")
  }
  out <- c(out, rule)
  if (wide) out <- c(out, codes$compress_off)
  out <- c(out, codes$form_feed)
  list(text = paste(out, collapse = ""), warned = wide, cut = cut)
}
