# Writes the expected reports of the NEIGHBOR cases from R. Plain means from
# tapply, ranks from rank(-E, ties.method = "min"); the strips, the
# neighbour differences, the iteration (E + 0.75 (A - B), re-centred on the
# grand mean over the taking-part reps) and the components written out
# here from their formulas: grand mean in the varieties component, real
# (o - 1)/o, n the plots kept, "N/A" without a plot of o*l*f > 1. Yields are
# taken in single precision, as the file holds them. Run from the
# repository root:
#   Rscript tests/e2e/neighbor/expected_reports.R
source("tests/e2e/half_away.R")

f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))

read_tab <- function(path) {
  lines <- readLines(path)
  title <- sub("^title ", "", grep("^title ", lines, value = TRUE))
  rows <- lines[(which(lines == "data") + 1):length(lines)]
  cells <- do.call(rbind, strsplit(trimws(rows), " +"))
  num <- function(v) suppressWarnings(as.numeric(ifelse(v == ".", NA, v)))
  list(title = title, variety = num(cells[, 1]), yield = num(cells[, 2]), plot = num(cells[, 3]))
}

strips <- function(plot, user, missing) {
  o <- order(plot); p <- plot[o]; n <- length(p)
  b <- c(pmin(pmax(user, p[1] - 1), p[n]), p[n], p[1] - 1)
  for (j in seq_len(n - 1)) if (p[j] + 1 != p[j + 1]) b <- c(b, p[j])
  for (m in missing) if (any(p < m)) b <- c(b, max(p[p < m]))
  b <- sort(unique(b))
  start <- sapply(b, function(v) sum(p <= v) - 1)   # 0-based index of the last plot <= b
  keep <- c(TRUE, diff(start) != 0)
  b <- b[keep]; start <- start[keep]
  flag <- rep(0, n)
  for (s in start) {
    if (s > 0) flag[s + 1] <- 1
    if (s + 1 < n) flag[s + 2] <- -1
  }
  strip <- rep(NA, n)
  for (t in seq_len(length(b) - 1)) strip[(start[t] + 2):(start[t + 1] + 1)] <- t
  base <- sapply(start, function(s) if (s + 1 < n) p[s + 2] else 0)
  list(order = o, start = start, base = base, flag = flag, strip = strip)
}

neighbor_report <- function(tab, first, last, user, option, K, decimals) {
  ok <- !is.na(tab$yield)
  missing <- tab$plot[!ok]
  st <- strips(tab$plot[ok], user, missing)
  y <- f32(tab$yield[ok])[st$order]; vcode <- tab$variety[ok][st$order]
  n <- length(y)
  codes <- sort(unique(vcode)); v <- match(vcode, codes)
  plain <- as.vector(tapply(y, v, mean)); preps <- as.vector(tapply(y, v, length))
  m <- mean(y)
  nb <- t(sapply(seq_len(n), function(j) {
    f <- st$flag[j]; if (f == 0) c(j - 1, j + 1) else if (f < 0) c(j + 1, j + 2) else c(j - 1, j - 2)
  }))
  inside <- function(i, j) i >= 1 && i <= n && st$strip[i] == st$strip[j]
  part <- sapply(seq_len(n), function(j)
    st$flag[j] == 0 || (option == 1 && inside(nb[j, 1], j) && inside(nb[j, 2], j)))
  reps <- preps - as.vector(tapply(!part, v, sum))
  byv <- function(x) { s <- rep(0, length(codes)); for (j in which(part)) s[v[j]] <- s[v[j]] + x[j]
                       ifelse(reps != 0, s / reps, s) }
  A <- byv(sapply(seq_len(n), function(j) if (part[j]) y[j] - (y[nb[j, 1]] + y[nb[j, 2]]) / 2 else 0))
  E <- rep(m, length(codes))
  Bof <- function(E) byv(sapply(seq_len(n), function(j) if (part[j]) E[v[j]] - (E[v[nb[j, 1]]] + E[v[nb[j, 2]]]) / 2 else 0))
  for (i in 0:K) {
    B <- Bof(E)
    if (i < K) { E <- E + (A - B) * 0.75; E <- E + m - sum(E * reps) / sum(reps) }
  }
  # Components.
  q <- 0; p <- 0
  for (j in which(part)) {
    o <- reps[v[j]]; l <- reps[v[nb[j, 2]]]; f <- reps[v[nb[j, 1]]]
    if (o * l * f > 1) {
      q <- q + (A[v[j]] - B[v[j]])^2 / ((f - 1) / (f * 4) + (l - 1) / (l * 4) + (o - 1) / o); p <- p + 1
    }
  }
  out <- c(sprintf("     Data file:  \x0eDATA\x14\n"), sprintf("     Title:      %s\n", tab$title),
           "\n     Function: NEIGHBOR\n", sprintf("     Data case no. %d to %d.\n\n\n\n", first, last))
  table <- function(title, E, reps) {
    V <- length(codes); cols <- if (V <= 25) 1 else 2; rows <- ceiling(V / cols)
    rk <- rank(-E, ties.method = "min")
    s <- c(sprintf("\n%s\n\n", title), strrep("               Ave.   Rel.            ", cols), "\n",
           strrep("    Variety   Yield  Yield  Reps  Rank", cols), "\n",
           strrep("    ----------------------------------", cols), "\n")
    for (r in seq_len(rows)) {
      for (k in seq_len(cols)) {
        i <- (k - 1) * rows + r
        if (i <= V) s <- c(s, hsprintf(sprintf("%%9d%%11.%df%%6.3f%%5d%%6d ", decimals + 1),
                                        as.integer(codes[i]), E[i], E[i] / m, as.integer(reps[i]), as.integer(rk[i])))
      }
      s <- c(s, "\n")
    }
    c(s, strrep("    ----------------------------------", cols),
      hsprintf(sprintf("\n        Grand Mean: %%.%df\n\n\n\n", decimals + 1), m))
  }
  out <- c(out, table("Preliminary Ranking, before NEIGHBOR analysis", plain, preps))
  out <- c(out, "     Components of Varience:\n", "     ----------------------\n")
  if (p == 0) {
    out <- c(out, sprintf("     Total%20s\n", "N/A"), sprintf("       Varieties%14s\n", "N/A"),
             sprintf("       Yield Trends%11s\n", "N/A"), sprintf("       Plot Error%13s\n\n\n", "N/A"))
  } else {
    q <- q / p
    k <- (3 * length(codes)) %/% (2 * p)
    var <- sum(reps * ((E - m)^2 - k * q + q / p)) / (if (option == 0) n - 2 else n)
    total <- sum((y - m)^2 + q / p) / n
    out <- c(out, hsprintf("     Total%20.3f\n", total), hsprintf("       Varieties%14.3f\n", var),
             hsprintf("       Yield Trends%11.3f\n", total - q - var), hsprintf("       Plot Error%13.3f\n\n\n", q))
  }
  out <- c(out, table("Yields and Ranking after NEIGHBOR analysis", E, reps))
  # Map.
  R <- length(st$start) - 1
  out <- c(out, "     Map of Yield Trends:\n     (percent deviation from trial mean)\n\n")
  blocks <- R %/% 12 + 1; cols <- min(R %/% blocks + 1, 12)
  while (blocks * cols < R) blocks <- blocks + 1
  for (bk in seq_len(blocks) - 1) {
    ts <- (bk * cols + 1):min(R, bk * cols + cols)
    if (bk * cols + 1 > R) break
    out <- c(out, "     Base:  ", sprintf("%4d ", as.integer(st$base[ts])), "\n     ------", strrep("-----", length(ts)), "\n")
    s <- 0
    repeat {
      if (!any(st$start[ts] + s + 1 <= st$start[ts + 1])) break
      out <- c(out, sprintf("     +%-3d: ", s))
      for (t in ts) {
        j <- st$start[t] + s + 2
        if (j - 1 > st$start[t + 1]) { out <- c(out, "     "); next }
        e <- E[v[j]]
        out <- c(out, sprintf("%5d", as.integer(trunc((y[j] - e) * 100 / e))))
      }
      out <- c(out, "\n"); s <- s + 1
    }
    out <- c(out, "     ------", strrep("-----", length(ts)), "\n\n")
  }
  list(text = paste0(out, collapse = ""), E = E, codes = codes)
}

write_case <- function(name, first, last, user, option, K, decimals) {
  dir <- file.path("tests/e2e/neighbor", name)
  r <- neighbor_report(read_tab(file.path(dir, "data.tab")), first, last, user, option, K, decimals)
  dir.create(file.path(dir, "expected"), showWarnings = FALSE)
  writeBin(charToRaw(r$text), file.path(dir, "expected", "REPORT.TXT"))
  r
}

invisible(write_case("two_strips", 1, 20, c(), 0, 5, 1))
invisible(write_case("compare_missing", 1, 24, c(7, 40), 1, 3, 1))
invisible(write_case("typed_breakpoint", 1, 12, c(5), 0, 2, 2))
